#ifndef CTREPLYSUMMARY_H
#define CTREPLYSUMMARY_H

#include <QString>
#include <QStringList>

// The transcript of a reply too long to show line by line (the unit's log): its first lines as
// they come, then only its last lines once it is over. A reply of at most headLines + tailLines
// lines is shown whole.
class CtReplySummary
{
public:
    CtReplySummary(int headLines, int tailLines);

    // Takes the complete lines of one poll, each ending in "\r\n", as the transcript would
    // show them; returns those of the first lines among them.
    QString takeLines(const QString &lines);
    // The last lines held back, and the text after them; afterwards nothing is held.
    QString takeEnd(const QString &rest);
    // Lines that will never be shown.
    qint64 omittedLines() const { return m_omitted; }

private:
    int m_headLines;
    int m_tailLines;
    int m_shownHead = 0;
    QStringList m_tail;
    qint64 m_omitted = 0;
};

#endif // CTREPLYSUMMARY_H
