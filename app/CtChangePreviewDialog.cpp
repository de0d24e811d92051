/*
 * Lists setting lines that await the user's agreement and gives the answer as the dialog's accept
 * or reject; it sends and saves nothing itself. Each line is matched to its control, which
 * supplies the page, the label and, for a list, the item text. The constructor creates the
 * buttons, fills the table and only then sets the texts, because the texts need the buttons and
 * the row count. There is no layout object: resizeEvent places the intro, the table and the button
 * bar by hand.
 */
#include "CtChangePreviewDialog.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTabWidget>
#include <QTableWidget>

#include "CtBaseWidget.h"
#include "CtControlInformation.h"
#include "CtControlsManager.h"
#include "CtSettingLine.h"
#include "CtTranscriptMask.h"
#include "PxLabel.h"
#include "PxLabelAndComboBox.h"
#include "PxPushButton.h"

namespace {
// A password shows as this many stars whatever its length, so that not even its length shows.
const int MaskLength = 8;
const int Margin = 10;
const int IntroHeight = 20;
const int ButtonGap = 10;
const QSize InitialSize(720, 380);
const QSize SmallestSize(420, 200);
} // namespace

CtChangePreviewDialog::CtChangePreviewDialog(Kind kind, const QVector<Change> &changes,
                                             QWidget *parent)
    : QDialog(parent), m_kind(kind), m_intro(new PxLabel(this)), m_table(new QTableWidget(this)),
      m_buttonBar(new CtBaseWidget(0, 0, this))
{
    setObjectName(QStringLiteral("changePreview"));
    setSizeGripEnabled(true);
    setMinimumSize(SmallestSize);
    m_intro->setWordWrap(true);
    m_table->setColumnCount(ColumnCount);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Sorting would move rows while they are being filled and would lose the sending order.
    m_table->setSortingEnabled(false);
    m_table->verticalHeader()->setVisible(false);
    m_table->horizontalHeader()->setStretchLastSection(true);
    createButtons();
    // Must come before retranslateTexts, which puts the table's row count into the window title.
    fillTable(changes);
    retranslateTexts();
    resize(InitialSize);
    m_okButton->setFocus(Qt::OtherFocusReason);
}

void CtChangePreviewDialog::createButtons()
{
    m_okButton = m_buttonBar->createPushButton();
    m_okButton->setObjectName(QStringLiteral("okButton"));
    m_okButton->setButtonStyle(QStringLiteral("blue"));
    m_cancelButton = m_buttonBar->createPushButton();
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_cancelButton->setButtonStyle(QStringLiteral("orange"));
    m_cancelButton->move(m_okButton->width() + ButtonGap, 0);
    // The bar is sized to enclose both buttons, so that resizeEvent can move them as one piece and
    // read their common height.
    m_buttonBar->resize(m_cancelButton->x() + m_cancelButton->width(), m_okButton->height());
    connect(m_okButton, &PxPushButton::sigClicked, this, &QDialog::accept);
    connect(m_cancelButton, &PxPushButton::sigClicked, this, &QDialog::reject);
}

void CtChangePreviewDialog::fillTable(const QVector<Change> &changes)
{
    m_table->setRowCount(changes.size());
    const CtControlsManager *controls = CtControlsManager::getInstance();
    for (int row = 0; row < changes.size(); ++row) {
        const QString &line = changes.at(row).line;
        const CtControlInformation *control = controls->findControlByLine(line);
        QString cells[ColumnCount];
        // A line that no control answers to still gets its row, so nothing goes unseen: the
        // command itself, masked where needed, stands in the parameter column and the other cells
        // stay empty.
        if (control == nullptr) {
            cells[ParameterColumn] = CtTranscriptMask::maskCommand(line).trimmed();
        } else {
            // The new value is not passed in separately but cut out of the line with the control's
            // command prefix, so the row shows what the line really sets.
            const QString value =
                CtSettingLine::valueOf(control->getParameter().commandPrefix, line);
            cells[PageColumn] = pageTitle(control);
            cells[ParameterColumn] = control->getScreenLabel();
            cells[UnitValueColumn] = shownValue(control, line, changes.at(row).unitValue);
            cells[NewValueColumn] = shownValue(control, line, value);
        }
        for (int column = 0; column < ColumnCount; ++column) {
            // The table takes ownership of the items.
            m_table->setItem(row, column, new QTableWidgetItem(cells[column]));
        }
    }
}

void CtChangePreviewDialog::retranslateTexts()
{
    const int count = m_table->rowCount();
    switch (m_kind) {
    case WriteChanges:
        setWindowTitle(tr("Parameters to write: %1").arg(count));
        m_intro->setText(
            tr("OK writes these values to the unit. Cancel writes nothing and keeps your edits."));
        break;
    case ImportChanges:
        setWindowTitle(tr("Parameters to import: %1").arg(count));
        m_intro->setText(
            tr("OK writes the values of the file to the unit. Cancel writes nothing."));
        break;
    case SaveChanges:
        setWindowTitle(tr("Parameters to save: %1").arg(count));
        m_intro->setText(
            tr("OK saves these values into the file. Cancel saves nothing and keeps your edits."));
        break;
    }
    // The last two headings depend on the kind: a write compares "On the unit" with "New value",
    // an import "On the unit" with "In the file", a save "In the file" with "New value".
    const bool toFile = m_kind == SaveChanges;
    m_table->setHorizontalHeaderLabels(
        {tr("Page"), tr("Parameter"), toFile ? tr("In the file") : tr("On the unit"),
         m_kind == ImportChanges ? tr("In the file") : tr("New value")});
    m_okButton->setText(tr("OK"));
    m_cancelButton->setText(tr("Cancel"));
}

void CtChangePreviewDialog::changeEvent(QEvent *event)
{
    // Qt sends this event to widgets when a translator is installed or removed, so an open dialog
    // follows a language switch.
    if (event->type() == QEvent::LanguageChange) {
        retranslateTexts();
    }
    QDialog::changeEvent(event);
}

// Enter accepts wherever the focus is, unless a button has taken it first (Enter on Cancel
// cancels); Esc rejects, as in every dialog.
void CtChangePreviewDialog::keyPressEvent(QKeyEvent *event)
{
    // Key_Return is the main key, Key_Enter the one on the keypad.
    if (event->key() == Qt::Key_Enter || event->key() == Qt::Key_Return) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CtChangePreviewDialog::resizeEvent(QResizeEvent *event)
{
    // At the initial 720 by 380 the intro takes 700 by 20 at (10, 10), and the table starts at 10
    // + 20 + 5 = 35. The table ends 10 above the button bar, so the bar must be moved before the
    // table's height is worked out.
    m_intro->setGeometry(Margin, Margin, width() - 2 * Margin, IntroHeight);
    m_buttonBar->move(width() - Margin - m_buttonBar->width(),
                      height() - Margin - m_buttonBar->height());
    const int tableTop = m_intro->y() + m_intro->height() + Margin / 2;
    m_table->setGeometry(Margin, tableTop, width() - 2 * Margin,
                         m_buttonBar->y() - Margin - tableTop);
    QDialog::resizeEvent(event);
}

QString CtChangePreviewDialog::pageTitle(const CtControlInformation *control)
{
    // Climbs from the control towards the window until a widget turns out to be a page of a tab
    // widget. QTabWidget keeps its pages in an inner stack, so the tab widget is the page's
    // grandparent, not its parent. The indexOf test confirms that the widget is a page. Without a
    // control, or outside any tab widget, the title is empty.
    for (QWidget *widget = control->getControl(); widget != nullptr;
         widget = widget->parentWidget()) {
        QWidget *stack = widget->parentWidget();
        auto *tabs = stack != nullptr ? qobject_cast<QTabWidget *>(stack->parentWidget()) : nullptr;
        if (tabs != nullptr && tabs->indexOf(widget) >= 0) {
            return tabs->tabText(tabs->indexOf(widget));
        }
    }
    return QString();
}

QString CtChangePreviewDialog::shownValue(const CtControlInformation *control, const QString &line,
                                          const QString &value)
{
    if (CtTranscriptMask::isPasswordCommand(line)) {
        // An empty password stays empty, so the user can tell a cleared password from a set one.
        return value.isEmpty() ? QString() : QString(MaskLength, QLatin1Char('*'));
    }
    const auto *list = qobject_cast<const PxLabelAndComboBox *>(control->getControl());
    const QString itemText = list != nullptr ? list->itemTextOf(value) : QString();
    // Controls that are not lists, values without an item and items that read the same as their
    // value show the bare value. An item "On" with value 1 shows as "On (1)".
    if (itemText.isEmpty() || itemText == value) {
        return value;
    }
    // Both texts go in with one arg call, so a "%2" inside the item text is not taken for a
    // placeholder.
    return QStringLiteral("%1 (%2)").arg(itemText, value);
}
