#include "CtParameterFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>

#include "CtParameterListing.h"
#include "CtProtocol.h"
#include "PxUtf8Decoder.h"

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {
// The file holds the unit's reply split at the reply's own line end.
const QString textLineEnd = CtProtocol::lineEnd();
const QByteArray lineEnd = textLineEnd.toLatin1();
const QByteArray utf8ByteOrderMark = QByteArrayLiteral("\xef\xbb\xbf");
// What a text-mode writer on Windows makes of "\r\n".
const QString windowsLineEnd = QStringLiteral("\r\r\n");
} // namespace

QByteArray CtParameterFile::format(const QStringList &lines)
{
    QByteArray bytes;
    // The reader drops a byte-order mark at the start of a file as the file's encoding mark, so
    // a first line that itself begins with one gets a mark of the file's ahead of it.
    if (!lines.isEmpty() && lines.first().startsWith(QChar(QChar::ByteOrderMark))) {
        bytes += utf8ByteOrderMark;
    }
    for (const QString &line : lines) {
        bytes += line.toUtf8() + lineEnd;
    }
    return bytes;
}

CtParameterFile::ReadResult CtParameterFile::parse(const QByteArray &bytes, QStringList *lines)
{
    if (bytes.isEmpty()) {
        return Empty;
    }
    QString text;
    if (!PxUtf8Decoder::decodeWhole(bytes, &text)) {
        return NotText;
    }
    // A file cut short after its last "\r\n" still splits there.
    const bool crLf = text.endsWith(textLineEnd) ||
                      (!text.endsWith(QLatin1Char('\n')) && text.contains(textLineEnd));
    QStringList parts;
    if (crLf) {
        parts = text.replace(windowsLineEnd, textLineEnd).split(textLineEnd);
    } else if (text.contains(QLatin1Char('\n'))) {
        parts = text.split(QLatin1Char('\n'));
    } else if (text.contains(QLatin1Char('\r'))) {
        return CarriageReturnsOnly;
    } else {
        parts << text;
    }
    parts.removeLast();
    *lines = parts;
    return Read;
}

CtParameterFile::ReadResult CtParameterFile::readFile(const QString &fileName,
                                                      const LabelTest &isParameter,
                                                      QStringList *lines, QString *detail,
                                                      QByteArray *bytes)
{
    QByteArray read;
    ReadResult result = readBytes(fileName, &read, detail);
    if (result == Read) {
        result = parse(read, lines);
    }
    if (bytes != nullptr) {
        *bytes = read;
    }
    return result == Read ? checkContent(*lines, isParameter, detail) : result;
}

// The same choice of line end as parse() makes, on the bytes: "\r\n" and "\n" are the same
// bytes in UTF-8 as in the text.
QByteArray CtParameterFile::lineEndOf(const QByteArray &bytes)
{
    const bool crLf = bytes.endsWith(lineEnd) || (!bytes.endsWith('\n') && bytes.contains(lineEnd));
    return crLf ? lineEnd : QByteArrayLiteral("\n");
}

QVector<CtParameterFile::LineBytes> CtParameterFile::splitLineBytes(const QByteArray &bytes,
                                                                    QByteArray *rest)
{
    QVector<LineBytes> lines;
    const QByteArray end = lineEndOf(bytes);
    const QByteArray windowsEnd = windowsLineEnd.toLatin1();
    int start = 0;
    for (int found = bytes.indexOf(end); found >= 0; found = bytes.indexOf(end, start)) {
        LineBytes line{bytes.mid(start, found - start), end};
        if (end == lineEnd && line.text.endsWith('\r')) {
            line.text.chop(1);
            line.end = windowsEnd;
        }
        lines.append(line);
        start = found + end.size();
    }
    *rest = bytes.mid(start);
    return lines;
}

CtParameterFile::LineBytes CtParameterFile::LineBytes::replaced(const QString &line) const
{
    const QByteArray mark = text.startsWith(utf8ByteOrderMark) ? utf8ByteOrderMark : QByteArray();
    return LineBytes{mark + line.toUtf8(), end};
}

QString CtParameterFile::problemText(ReadResult result, const QString &detail)
{
    switch (result) {
    case Empty:
        return tr("the file is empty");
    case NotRegularFile:
        return tr("it is not a regular file");
    case TooLarge:
        return tr("the file is larger than a parameter file can be (1 MiB)");
    case CarriageReturnsOnly:
        return tr("the lines of the file end in CR only");
    case NoParameterLine:
        return tr("the file holds no \"label:value\" line");
    case DuplicateLabel:
        return tr("the file names \"%1\" twice").arg(detail);
    case CannotOpen:
        return detail;
    default:
        return tr("the file is not a parameter file");
    }
}

QString CtParameterFile::savedForm(const QString &line)
{
    QStringList lines;
    return parse(format(QStringList{line}), &lines) == Read ? lines.value(0) : QString();
}

QStringList CtParameterFile::labelsNotSavedAsTheyAre(const QStringList &lines)
{
    QStringList labels;
    for (const QString &line : lines) {
        QString label;
        QString value;
        if (savedForm(line) != line && CtParameterListing::splitLine(line, &label, &value)) {
            labels << label;
        }
    }
    return labels;
}

#ifdef Q_OS_UNIX
// Opened without blocking, so that a FIFO cannot hold the window until a writer comes; the kind
// and size are taken from the opened file itself.
CtParameterFile::ReadResult CtParameterFile::readBytes(const QString &fileName, QByteArray *bytes,
                                                       QString *detail)
{
    const int descriptor =
        ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        *detail = qt_error_string(errno);
        return CannotOpen;
    }
    struct stat status
    {
    };
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return NotRegularFile;
    }
    if (status.st_size > MaximumFileBytes) {
        ::close(descriptor);
        return TooLarge;
    }
    QFile file;
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        *detail = file.errorString();
        return CannotOpen;
    }
    *bytes = file.read(MaximumFileBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        *detail = file.errorString();
        return CannotOpen;
    }
    return bytes->size() > MaximumFileBytes ? TooLarge : Read;
}
#else
CtParameterFile::ReadResult CtParameterFile::readBytes(const QString &fileName, QByteArray *bytes,
                                                       QString *detail)
{
    QFile file(fileName);
    if (!QFileInfo(fileName).isFile()) {
        return NotRegularFile;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        *detail = file.errorString();
        return CannotOpen;
    }
    *bytes = file.read(MaximumFileBytes + 1);
    return bytes->size() > MaximumFileBytes ? TooLarge : Read;
}
#endif

// A line the unit sent unasked (a status report such as "+CREG: 1") may stand in a listing more
// than once; only a parameter named twice makes the file ambiguous.
CtParameterFile::ReadResult CtParameterFile::checkContent(const QStringList &lines,
                                                          const LabelTest &isParameter,
                                                          QString *detail)
{
    bool holdsParameterLine = false;
    QSet<QString> labels;
    for (const QString &line : lines) {
        QString label;
        QString value;
        if (!CtParameterListing::splitLine(line, &label, &value)) {
            continue;
        }
        holdsParameterLine = true;
        if (!isParameter(label)) {
            continue;
        }
        if (labels.contains(label)) {
            *detail = label;
            return DuplicateLabel;
        }
        labels.insert(label);
    }
    return holdsParameterLine ? Read : NoParameterLine;
}

// A short write sets no error; the next write of the rest then fails with the system's reason.
bool CtParameterFile::writeWhole(QFileDevice &file, const QByteArray &bytes)
{
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 count = file.write(bytes.constData() + written, bytes.size() - written);
        if (count <= 0) {
            return false;
        }
        written += count;
    }
    return true;
}

bool CtParameterFile::save(const QString &fileName, const QStringList &lines, QString *error)
{
    return writeFile(fileName, format(lines), QFileDevice::ReadOwner | QFileDevice::WriteOwner,
                     error);
}

bool CtParameterFile::saveBytes(const QString &fileName, const QByteArray &bytes, QString *error)
{
    const QFileInfo existing(fileName);
    const QFileDevice::Permissions permissions =
        existing.exists() ? existing.permissions()
                          : QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    return writeFile(fileName, bytes, permissions, error);
}

bool CtParameterFile::writeFile(const QString &fileName, const QByteArray &bytes,
                                QFileDevice::Permissions permissions, QString *error)
{
    // Unbuffered, every write reaches the system at once and a full disk fails it there: a
    // buffered write would fail only in the flush of commit(), which still replaces the
    // earlier file.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        *error = file.errorString();
        return false;
    }
    // Set before anything is written, so that the passwords are never readable by others.
    if (!file.setPermissions(permissions)) {
        *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!writeWhole(file, bytes) || !file.flush()) {
        *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}
