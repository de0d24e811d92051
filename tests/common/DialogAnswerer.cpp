/*
 * Watches for the active modal dialog with a repeating timer and presses the answer queued for its
 * class. The timer also fires inside the loop a dialog runs for itself, which is how an answer
 * reaches a dialog while the test's own line is still blocked. A poll looks through the single
 * answers first and the standing ones after, marks the dialog as answered, and leaves the press to
 * a zero timer. The static functions build the answers or read the change preview, and touch none
 * of the queues.
 */
#include "DialogAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "CtChangePreviewDialog.h"
#include "PxPushButton.h"

namespace {
const int PollMs = 10;

void clickWithMouse(QWidget *button)
{
    // A box without the wanted button gives null here: nothing is pressed and the dialog stays
    // open.
    if (button != nullptr) {
        QTest::mouseClick(button, Qt::LeftButton);
    }
}
} // namespace

DialogAnswerer::DialogAnswerer(QObject *parent) : QObject(parent)
{
    m_poll.setInterval(PollMs);
    connect(&m_poll, &QTimer::timeout, this, &DialogAnswerer::onPoll);
    m_poll.start();
}

void DialogAnswerer::answerNext(const char *className, const Answer &answer)
{
    m_single.append({className, answer});
}

void DialogAnswerer::answerEvery(const char *className, const Answer &answer)
{
    m_standing.append({className, answer});
}

// The answer is pressed from the event loop, not from here: pressing may open the next dialog
// (a file dialog's question whether to replace a file), which must find this poll free to
// answer it.
void DialogAnswerer::onPoll()
{
    // A QPointer turns null when its dialog is deleted, so this drops the dialogs that are gone
    // and the list does not grow over a long test.
    m_answeredDialogs.removeAll(QPointer<QWidget>());
    QWidget *dialog = QApplication::activeModalWidget();
    if (dialog == nullptr || !dialog->isVisible() || m_answeredDialogs.contains(dialog)) {
        return;
    }
    if (!answer(m_single, dialog, true)) {
        answer(m_standing, dialog, false);
    }
}

bool DialogAnswerer::answer(QList<Entry> &entries, QWidget *dialog, bool consume)
{
    // The first entry of a matching class wins, not the first entry as such. With answers queued
    // for QFileDialog and then QMessageBox, a message box that shows first takes the second entry
    // and the first one goes on waiting.
    for (int i = 0; i < entries.size(); ++i) {
        if (!dialog->inherits(entries.at(i).className.constData())) {
            continue;
        }
        // A copy, because removeAt() below destroys the entry it comes from.
        const Answer given = entries.at(i).answer;
        if (consume) {
            entries.removeAt(i);
        }
        // Marked and counted before the press, so that polls running until the zero timer fires do
        // not spend a second answer on the same dialog.
        m_answeredDialogs.append(dialog);
        ++m_answeredCount;
        QPointer<QWidget> target(dialog);
        // The dialog may be gone by the time this runs; the guarded pointer then skips the press,
        // though the answer counts as given.
        QTimer::singleShot(0, this, [given, target] {
            if (target) {
                given(target);
            }
        });
        return true;
    }
    return false;
}

DialogAnswerer::Answer DialogAnswerer::press(QMessageBox::StandardButton button)
{
    return [button](QWidget *dialog) {
        if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
            clickWithMouse(box->button(button));
        }
    };
}

DialogAnswerer::Answer DialogAnswerer::chooseFile(const QString &path)
{
    return [path](QWidget *dialog) {
        auto *files = qobject_cast<QFileDialog *>(dialog);
        auto *buttons = files != nullptr ? files->findChild<QDialogButtonBox *>() : nullptr;
        if (buttons == nullptr) {
            return;
        }
        if (path.isEmpty()) {
            clickWithMouse(buttons->button(QDialogButtonBox::Cancel));
            return;
        }
        // As typed: a chosen file does not replace what the name field shows while it has the
        // focus.
        files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(path);
        QPushButton *accept = buttons->button(files->acceptMode() == QFileDialog::AcceptSave
                                                  ? QDialogButtonBox::Save
                                                  : QDialogButtonBox::Open);
        // The dialog enables Open once it has looked the file up.
        if (!QTest::qWaitFor([accept] { return accept->isEnabled(); }, 5000)) {
            qWarning("DialogAnswerer: the file dialog does not take %s", qPrintable(path));
        }
        // Also reached when the wait above ran out: a disabled button ignores the click, so the
        // dialog stays open after the warning.
        clickWithMouse(accept);
    };
}

DialogAnswerer::Answer DialogAnswerer::acceptPreview()
{
    return [](QWidget *dialog) {
        if (qobject_cast<CtChangePreviewDialog *>(dialog) != nullptr) {
            clickWithMouse(dialog->findChild<PxPushButton *>(QStringLiteral("okButton")));
        }
    };
}

DialogAnswerer::Answer DialogAnswerer::cancelPreview()
{
    return [](QWidget *dialog) {
        if (qobject_cast<CtChangePreviewDialog *>(dialog) != nullptr) {
            clickWithMouse(dialog->findChild<PxPushButton *>(QStringLiteral("cancelButton")));
        }
    };
}

QTableWidget *DialogAnswerer::previewTable(const QWidget *preview)
{
    return qobject_cast<const CtChangePreviewDialog *>(preview) != nullptr
               ? preview->findChild<QTableWidget *>()
               : nullptr;
}

QStringList DialogAnswerer::previewRows(const QWidget *preview)
{
    QStringList rows;
    const QTableWidget *table = previewTable(preview);
    // Another dialog has no preview table and gives an empty list. Every cell must hold an item,
    // since its text is read directly; a row with the cells a, b and c becomes "a|b|c".
    for (int row = 0; table != nullptr && row < table->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column) {
            cells << table->item(row, column)->text();
        }
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}
