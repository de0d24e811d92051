#include "CtParameterFile.h"

#include <QSaveFile>
#include <QTextCodec>

namespace {
const QByteArray lineEnd = QByteArrayLiteral("\r\n");
const QByteArray utf8ByteOrderMark = QByteArrayLiteral("\xef\xbb\xbf");

bool decodeUtf8(const QByteArray &bytes, QString *text)
{
    QTextCodec::ConverterState state;
    *text = QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
    return state.invalidChars == 0 && state.remainingChars == 0;
}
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
    if (bytes.contains('\0') || !decodeUtf8(bytes, &text)) {
        return NotText;
    }
    text.remove(QLatin1Char('\r'));
    QStringList parts = text.split(QLatin1Char('\n'));
    parts.removeLast();
    *lines = parts;
    return Read;
}

bool CtParameterFile::save(const QString &fileName, const QStringList &lines)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    // Set before anything is written, so that the passwords are never readable by others.
    const bool ownerOnly = file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QByteArray bytes = format(lines);
    if (!ownerOnly || file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
