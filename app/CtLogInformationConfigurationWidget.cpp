#include "CtLogInformationConfigurationWidget.h"

#include <QMessageBox>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

#include "PxPushButton.h"

namespace {
const int TitleHeight = 26;
const int Margin = 5;
// Like a terminal's scrollback: the oldest lines go once the pane holds this many and a few
// hundred more. They go in one cut: the document's own limit drops a line at every append, which
// makes each append slow.
const int MaximumLines = 5000;
const int TrimmedLines = 500;
// Laying out one very long line freezes the window; the rest of such a line is counted only.
const int MaximumLineLength = 4000;
// The view follows new text at most this often, however fast the text comes.
const int ScrollDelayMs = 30;
const QChar Ellipsis(0x2026);
// Text younger than this is the transcript of an exchange the user may still want to read.
const int RecentTextMs = 60 * 1000;
} // namespace

CtLogInformationConfigurationWidget::CtLogInformationConfigurationWidget(int width, int height,
                                                                         QWidget *parent)
    : CtBaseTitleWidget(width, height, parent)
{
    m_clearButton = createPushButton();
    m_clearButton->setObjectName("clearButton");
    m_clearButton->setButtonStyle("orange");
    m_clearButton->move(width - m_clearButton->width() - Margin, TitleHeight + Margin);

    m_textArea = new QTextEdit(this);
    m_textArea->setReadOnly(true);
    m_textArea->setAcceptRichText(false);
    // Read-only text has nothing to undo; the history would only grow with the session.
    m_textArea->setUndoRedoEnabled(false);
    m_scrollTimer = new QTimer(this);
    m_scrollTimer->setSingleShot(true);
    m_scrollTimer->setInterval(ScrollDelayMs);
    connect(m_scrollTimer, &QTimer::timeout, this,
            &CtLogInformationConfigurationWidget::onScrollToEnd);
    const int textTop = m_clearButton->y() + m_clearButton->height() + Margin;
    m_textArea->setGeometry(Margin, textTop, width - 2 * Margin,
                            height - TitleHeight - m_clearButton->height() - 4 * Margin);

    connect(this, &CtLogInformationConfigurationWidget::writeLogInfomation, this,
            &CtLogInformationConfigurationWidget::onAppendLog);
    connect(m_clearButton, &PxPushButton::sigClicked, this,
            &CtLogInformationConfigurationWidget::onClear);
    setTitleText(tr("Log Information"));
    m_clearButton->setText(tr("Clear"));
}

// The text goes into the document at once; bringing it into view, which lays the document out,
// waits for the next pause of the text, so a flood of transcript costs one layout per pause.
void CtLogInformationConfigurationWidget::onAppendLog(const QString &log)
{
    const QString shown = withLongLinesCut(log);
    if (!shown.isEmpty()) {
        QTextCursor cursor(m_textArea->document());
        cursor.movePosition(QTextCursor::End, QTextCursor::MoveAnchor);
        cursor.insertText(shown);
        m_lastText.start();
        dropOldestLines();
    }
    if (!m_scrollTimer->isActive()) {
        m_scrollTimer->start();
    }
}

// Shows at most MaximumLineLength characters of a line, however many appends it comes in; at
// its end a note tells how many were left out.
QString CtLogInformationConfigurationWidget::withLongLinesCut(const QString &text)
{
    QString shown;
    for (const QChar character : text) {
        if (character == QLatin1Char('\n')) {
            if (m_omittedInLine > 0) {
                shown += tr(" (%1 more characters not shown)").arg(m_omittedInLine);
            }
            shown += character;
            m_shownInLine = 0;
            m_omittedInLine = 0;
        } else if (m_shownInLine < MaximumLineLength) {
            shown += character;
            ++m_shownInLine;
        } else {
            if (m_omittedInLine == 0) {
                shown += Ellipsis;
            }
            ++m_omittedInLine;
        }
    }
    return shown;
}

void CtLogInformationConfigurationWidget::dropOldestLines()
{
    QTextDocument *document = m_textArea->document();
    const int excess = document->blockCount() - MaximumLines;
    if (excess < TrimmedLines) {
        return;
    }
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor, excess);
    cursor.removeSelectedText();
}

// A note that comes while the transcript is inside a line (a reply cut by a cancel, whose rest is
// shown later) goes in before that line, so that the transcript's words stay whole.
void CtLogInformationConfigurationWidget::appendNote(const QString &note)
{
    emit sigNoteShown(note);
    const bool inLine = m_shownInLine > 0 || m_omittedInLine > 0;
    if (!inLine) {
        onAppendLog(note + QStringLiteral("\n"));
        return;
    }
    QTextCursor cursor(m_textArea->document());
    cursor.movePosition(QTextCursor::End);
    cursor.movePosition(QTextCursor::StartOfBlock);
    cursor.insertText(note + QStringLiteral("\n"));
    m_lastText.start();
    dropOldestLines();
    if (!m_scrollTimer->isActive()) {
        m_scrollTimer->start();
    }
}

// The transcript of an exchange just made is not wiped by a stray click or Enter: Clear asks
// then, No being the answer a hasty Enter gives.
void CtLogInformationConfigurationWidget::onClear()
{
    const bool recent = m_lastText.isValid() && m_lastText.elapsed() < RecentTextMs;
    if (recent && !m_textArea->document()->isEmpty() &&
        QMessageBox::question(this, tr("Tips"), tr("Clear the transcript of the last minute?"),
                              QMessageBox::Yes | QMessageBox::No,
                              QMessageBox::No) != QMessageBox::Yes) {
        return;
    }
    m_textArea->clear();
    m_shownInLine = 0;
    m_omittedInLine = 0;
}

void CtLogInformationConfigurationWidget::onScrollToEnd()
{
    m_textArea->moveCursor(QTextCursor::End, QTextCursor::MoveAnchor);
}

void CtLogInformationConfigurationWidget::retranslateTexts()
{
    setTitleText(tr("Log Information"));
    m_clearButton->setText(tr("Clear"));
    m_clearButton->update();
}
