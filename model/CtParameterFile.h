#ifndef CTPARAMETERFILE_H
#define CTPARAMETERFILE_H

#include <QByteArray>
#include <QString>
#include <QStringList>

// The ".cfg" parameter file: the unit's whole "AT+SHOW" reply, one file line for each part
// of the reply split at "\r\n" (the last, empty part included), each line UTF-8 and ended by
// "\r\n". No header, no checksum: a file is of a unit's kind when it has as many lines as the
// unit's own reply.
class CtParameterFile
{
public:
    enum ReadResult
    {
        Read,
        Empty,
        NotText
    };

    static QByteArray format(const QStringList &lines);

    // Reads lines as a text-mode reader does: every CR is dropped and the text after the last
    // LF is no line, so files written on Windows (CR CR LF) read like CR LF ones. A file that
    // is not UTF-8 text, or holds NUL bytes, is NotText: it cannot be a saved listing.
    static ReadResult parse(const QByteArray &bytes, QStringList *lines);

    // Writes the lines to the file readable and writable by its owner only (it holds the
    // unit's passwords), replacing an earlier file only once the whole of it is written.
    static bool save(const QString &fileName, const QStringList &lines);
};

#endif // CTPARAMETERFILE_H
