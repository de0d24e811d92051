#include "CtCliTable.h"

namespace {
// East Asian wide and full-width characters take two columns of a terminal, as wcwidth counts
// them: Hangul Jamo, the CJK blocks with their punctuation, Hangul syllables, compatibility
// ideographs and forms, full-width forms and signs.
bool isWide(uint code)
{
    return (code >= 0x1100 && code <= 0x115f) || (code >= 0x2e80 && code <= 0x303e) ||
           (code >= 0x3041 && code <= 0xa4cf) || (code >= 0xac00 && code <= 0xd7a3) ||
           (code >= 0xf900 && code <= 0xfaff) || (code >= 0xfe30 && code <= 0xfe4f) ||
           (code >= 0xff00 && code <= 0xff60) || (code >= 0xffe0 && code <= 0xffe6) ||
           (code >= 0x20000 && code <= 0x3fffd);
}
} // namespace

int CtCliTable::displayWidth(const QString &text)
{
    int width = 0;
    for (const uint code : text.toUcs4()) {
        width += isWide(code) ? 2 : 1;
    }
    return width;
}

QString CtCliTable::format(const QVector<QStringList> &rows)
{
    QVector<int> widths;
    for (const QStringList &row : rows) {
        widths.resize(qMax(widths.size(), row.size()));
        for (int column = 0; column < row.size(); ++column) {
            widths[column] = qMax(widths.at(column), displayWidth(row.at(column)));
        }
    }
    QString text;
    for (const QStringList &row : rows) {
        QStringList padded;
        for (int column = 0; column < row.size(); ++column) {
            const QString &cell = row.at(column);
            padded << cell + QString(widths.at(column) - displayWidth(cell), QLatin1Char(' '));
        }
        text += padded.join(QStringLiteral("  ")).trimmed() + QLatin1Char('\n');
    }
    return text;
}
