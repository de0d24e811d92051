#include "CtChangePreviewDialog.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHash>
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
const int IntroHeight = 40;
const int ButtonGap = 10;
const int InitialWidth = 760;
// The dialog opens tall enough for this many rows.
const int InitialRows = 20;
const QSize SmallestSize(420, 200);
// Where a secret's own value is kept in its cell, for the show toggle.
const int SecretRole = Qt::UserRole + 1;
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
    m_table->setSortingEnabled(false);
    m_table->verticalHeader()->setVisible(false);
    // Every column grows with the dialog; a long value wraps, and shows whole in its tooltip.
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_table->setWordWrap(true);
    m_showSecrets = new QCheckBox(this);
    m_showSecrets->setObjectName(QStringLiteral("showSecrets"));
    connect(m_showSecrets, &QCheckBox::toggled, this, &CtChangePreviewDialog::onShowSecrets);
    createButtons();
    fillTable(changes);
    retranslateTexts();
    m_showSecrets->setVisible(hasSecrets());
    resize(InitialWidth, initialHeight());
    m_table->resizeRowsToContents();
    m_okButton->setFocus(Qt::OtherFocusReason);
}

int CtChangePreviewDialog::initialHeight() const
{
    const int rows = m_table->verticalHeader()->defaultSectionSize() * InitialRows;
    return Margin + IntroHeight + Margin / 2 + m_table->horizontalHeader()->sizeHint().height() +
           rows + 2 * m_table->frameWidth() + Margin + m_buttonBar->height() + Margin;
}

bool CtChangePreviewDialog::hasSecrets() const
{
    for (int row = 0; row < m_table->rowCount(); ++row) {
        if (m_table->item(row, NewValueColumn)->data(SecretRole).isValid()) {
            return true;
        }
    }
    return false;
}

// A secret shows only "changed" until the user asks to see it; it never leaves the dialog.
void CtChangePreviewDialog::onShowSecrets(bool shown)
{
    for (int row = 0; row < m_table->rowCount(); ++row) {
        QTableWidgetItem *item = m_table->item(row, NewValueColumn);
        const QVariant secret = item->data(SecretRole);
        if (secret.isValid()) {
            item->setText(shown ? secret.toString() : tr("changed"));
        }
    }
    m_table->resizeRowsToContents();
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
        if (control == nullptr) {
            cells[ParameterColumn] = CtTranscriptMask::maskCommand(line).trimmed();
        } else {
            const QString value =
                CtSettingLine::valueOf(control->getParameter().commandPrefix, line);
            cells[PageColumn] = pageTitle(control);
            cells[ParameterColumn] = control->getScreenLabel();
            cells[UnitValueColumn] = shownValue(control, line, changes.at(row).unitValue);
            cells[NewValueColumn] = shownValue(control, line, value);
        }
        for (int column = 0; column < ColumnCount; ++column) {
            auto *item = new QTableWidgetItem(cells[column]);
            item->setToolTip(cells[column]);
            m_table->setItem(row, column, item);
        }
        if (control != nullptr && CtTranscriptMask::isPasswordCommand(line)) {
            QTableWidgetItem *item = m_table->item(row, NewValueColumn);
            item->setData(SecretRole,
                          CtSettingLine::valueOf(control->getParameter().commandPrefix, line));
            item->setToolTip(QString());
        }
    }
    nameSharedLabelsByGroup(changes);
}

// Rows whose parameters show the same label ("Port:" of several servers) carry the path of
// their group, so that each tells which it is.
void CtChangePreviewDialog::nameSharedLabelsByGroup(const QVector<Change> &changes)
{
    QHash<QString, int> uses;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        ++uses[m_table->item(row, ParameterColumn)->text()];
    }
    const CtControlsManager *controls = CtControlsManager::getInstance();
    for (int row = 0; row < m_table->rowCount(); ++row) {
        QTableWidgetItem *item = m_table->item(row, ParameterColumn);
        const CtControlInformation *control = controls->findControlByLine(changes.at(row).line);
        const QString group = control != nullptr ? groupTitle(control) : QString();
        if (uses.value(item->text()) > 1 && !group.isEmpty()) {
            item->setText(group + QStringLiteral(" / ") + item->text());
            item->setToolTip(item->text());
        }
    }
}

// The title of the group box that holds the control, empty for none.
QString CtChangePreviewDialog::groupTitle(const CtControlInformation *control)
{
    for (QWidget *widget = control->getControl(); widget != nullptr;
         widget = widget->parentWidget()) {
        if (auto *group = qobject_cast<QGroupBox *>(widget)) {
            return group->title();
        }
    }
    return QString();
}

void CtChangePreviewDialog::retranslateTexts()
{
    const int count = m_table->rowCount();
    QString counted;
    QString intro;
    switch (m_kind) {
    case WriteChanges:
        counted = tr("Parameters to write: %1").arg(count);
        intro =
            tr("OK writes these values to the unit. Cancel writes nothing and keeps your edits.");
        break;
    case ImportChanges:
        counted = tr("Parameters to import: %1").arg(count);
        intro = tr("OK writes the values of the file to the unit. Cancel writes nothing.");
        break;
    case SaveChanges:
        counted = tr("Parameters to save: %1").arg(count);
        intro =
            tr("OK saves these values into the file. Cancel saves nothing and keeps your edits.");
        break;
    }
    setWindowTitle(counted);
    // The count stands in the dialog too: a title bar may not show it.
    m_intro->setText(counted + QStringLiteral("\n") + intro);
    m_showSecrets->setText(tr("Show secrets"));
    onShowSecrets(m_showSecrets->isChecked());
    const bool toFile = m_kind == SaveChanges;
    m_table->setHorizontalHeaderLabels(
        {tr("Page"), tr("Parameter"), toFile ? tr("In the file") : tr("On the unit"),
         m_kind == ImportChanges ? tr("In the file") : tr("New value")});
    m_okButton->setText(tr("OK"));
    m_cancelButton->setText(tr("Cancel"));
}

void CtChangePreviewDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateTexts();
    }
    QDialog::changeEvent(event);
}

// Enter accepts wherever the focus is, unless a button has taken it first (Enter on Cancel
// cancels); Esc rejects, as in every dialog.
void CtChangePreviewDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Enter || event->key() == Qt::Key_Return) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CtChangePreviewDialog::resizeEvent(QResizeEvent *event)
{
    m_intro->setGeometry(Margin, Margin, width() - 2 * Margin, IntroHeight);
    m_buttonBar->move(width() - Margin - m_buttonBar->width(),
                      height() - Margin - m_buttonBar->height());
    m_showSecrets->setGeometry(Margin, m_buttonBar->y(), m_buttonBar->x() - 2 * Margin,
                               m_buttonBar->height());
    const int tableTop = m_intro->y() + m_intro->height() + Margin / 2;
    m_table->setGeometry(Margin, tableTop, width() - 2 * Margin,
                         m_buttonBar->y() - Margin - tableTop);
    m_table->resizeRowsToContents();
    QDialog::resizeEvent(event);
}

QString CtChangePreviewDialog::pageTitle(const CtControlInformation *control)
{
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
        return value.isEmpty() ? QString() : QString(MaskLength, QLatin1Char('*'));
    }
    const auto *list = qobject_cast<const PxLabelAndComboBox *>(control->getControl());
    const QString itemText = list != nullptr ? list->itemTextOf(value) : QString();
    if (itemText.isEmpty() || itemText == value) {
        return value;
    }
    return QStringLiteral("%1 (%2)").arg(itemText, value);
}
