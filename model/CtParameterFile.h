#ifndef CTPARAMETERFILE_H
#define CTPARAMETERFILE_H

#include <QByteArray>
#include <QCoreApplication>
#include <QFileDevice>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

// The ".cfg" parameter file: the unit's whole "AT+SHOW" reply, one file line for each part
// of the reply split at "\r\n" (the last, empty part included), each line UTF-8 and ended by
// "\r\n". No header, no checksum: a file is of a unit's kind when it has as many lines as the
// unit's own reply and names the same device type.
class CtParameterFile
{
    Q_DECLARE_TR_FUNCTIONS(CtParameterFile)

public:
    enum ReadResult
    {
        Read,
        Empty,
        NotText,
        CannotOpen,
        NotRegularFile,
        TooLarge,
        CarriageReturnsOnly,
        NoParameterLine,
        DuplicateLabel
    };

    // A listing is a few KB; anything larger is no parameter file.
    static constexpr int MaximumFileBytes = 1024 * 1024;

    static QByteArray format(const QStringList &lines);

    // Reads the lines of a saved file. A file holding "\r\n" is split there, with Windows'
    // CR CR LF taken as one line end, so lone CRs and LFs inside values come back as saved; a
    // file of LF line ends only is split at LF. The text after the last line end is no line.
    // A file that is not UTF-8 text is NotText; one whose lines end in CR only is
    // CarriageReturnsOnly.
    static ReadResult parse(const QByteArray &bytes, QStringList *lines);
    // Tells the labels of parameters from those of other lines a unit may send.
    using LabelTest = std::function<bool(const QString &label)>;

    // Reads a file the user chose for import: only a regular file (links followed) of at most
    // MaximumFileBytes, opened without waiting for a writer, with at least one "label:value"
    // line and no parameter label twice. detail names the system's reason or the label; bytes,
    // if given, gets what the file holds.
    static ReadResult readFile(const QString &fileName, const LabelTest &isParameter,
                               QStringList *lines, QString *detail, QByteArray *bytes = nullptr);
    // One line of a file as its bytes hold it: its text, a byte-order mark before the first
    // included, and the line end that ends it (a Windows CR CR LF is one).
    struct LineBytes
    {
        QByteArray text;
        QByteArray end;
        QByteArray joined() const { return text + end; }
        // The same line end (and mark) around another text.
        LineBytes replaced(const QString &line) const;
    };
    // The bytes of a file, split into the lines parse() reads; rest gets what follows the last
    // line end.
    static QVector<LineBytes> splitLineBytes(const QByteArray &bytes, QByteArray *rest);
    // Why a file could not be read, for the user, in the current language; detail as readFile
    // gave it.
    static QString problemText(ReadResult result, const QString &detail);
    // The line as it reads back from a saved file.
    static QString savedForm(const QString &line);
    // The labels of the lines that would read back otherwise from a saved file (a value ending
    // in a carriage return), in listing order.
    static QStringList labelsNotSavedAsTheyAre(const QStringList &lines);

    // Writes the lines to the file readable and writable by its owner only (it holds the
    // unit's passwords), replacing an earlier file only once the whole of it is on disk; on
    // failure the earlier file stays as it was and error holds the system's reason.
    static bool save(const QString &fileName, const QStringList &lines, QString *error);
    // Writes the bytes to the file in the same way; a file that exists keeps its mode, a new
    // one is its owner's only.
    static bool saveBytes(const QString &fileName, const QByteArray &bytes, QString *error);

private:
    static ReadResult readBytes(const QString &fileName, QByteArray *bytes, QString *detail);
    static ReadResult checkContent(const QStringList &lines, const LabelTest &isParameter,
                                   QString *detail);
    static bool writeWhole(QFileDevice &file, const QByteArray &bytes);
    static bool writeFile(const QString &fileName, const QByteArray &bytes,
                          QFileDevice::Permissions permissions, QString *error);
    static QByteArray lineEndOf(const QByteArray &bytes);
};

#endif // CTPARAMETERFILE_H
