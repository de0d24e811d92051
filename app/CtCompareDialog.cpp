/*
 * Shows differing parameters side by side, filters them, copies them as text and lets the user
 * tick those to apply. Table row n stands for m_rows entry n throughout, so the table must not be
 * sorted. The table itself holds the state: ticks live in its items and the filter's result in its
 * hidden rows, and text and chosenKeys read both from there. Showing passwords or changing the
 * language rebuilds the cells through fillTable, which carries the ticks over and applies the
 * filter again.
 */
#include "CtCompareDialog.h"

#include <QCheckBox>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "CtChangePreviewDialog.h"
#include "CtControlInformation.h"
#include "CtControlsManager.h"
#include "CtDeviceModel.h"
#include "CtProtocol.h"

namespace {
// As in the change preview: a secret shows as this many stars whatever its length.
const int MaskLength = 8;
const QSize InitialSize(760, 420);
} // namespace

CtCompareDialog::CtCompareDialog(const QVector<CtParameterComparison::Row> &rows,
                                 const QString &leftName, const QString &rightName, bool canApply,
                                 QWidget *parent)
    : QDialog(parent), m_rows(rows), m_leftName(leftName), m_rightName(rightName),
      m_canApply(canApply)
{
    setObjectName(QStringLiteral("compareDialog"));
    setSizeGripEnabled(true);
    // The widgets must exist first, because fillTable reads the password check box and the filter
    // field.
    createLayout(canApply);
    fillTable();
    // Fills the table a second time; the ticks set by the first fill are carried over.
    retranslateTexts();
    resize(InitialSize);
}

void CtCompareDialog::createLayout(bool canApply)
{
    m_intro = new QLabel(this);
    m_intro->setWordWrap(true);
    m_filter = new QLineEdit(this);
    m_filter->setObjectName(QStringLiteral("compareFilter"));
    m_filter->setClearButtonEnabled(true);
    m_secrets = new QCheckBox(this);
    m_secrets->setObjectName(QStringLiteral("compareShowSecrets"));
    m_table = new QTableWidget(this);
    m_table->setObjectName(QStringLiteral("compareTable"));
    m_table->setColumnCount(ColumnCount);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->verticalHeader()->setVisible(false);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_copyButton = new QPushButton(this);
    m_copyButton->setObjectName(QStringLiteral("compareCopy"));
    m_applyButton = new QPushButton(this);
    m_applyButton->setObjectName(QStringLiteral("compareApply"));
    // The button is created in either case, so the code that sets its text needs no null check;
    // hidden, it takes no room in the row.
    m_applyButton->setVisible(canApply);
    m_closeButton = new QPushButton(this);
    m_closeButton->setObjectName(QStringLiteral("compareClose"));

    auto *filterRow = new QHBoxLayout;
    filterRow->addWidget(m_filter, 1);
    filterRow->addWidget(m_secrets);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addWidget(m_copyButton);
    buttonRow->addStretch(1);
    buttonRow->addWidget(m_applyButton);
    buttonRow->addWidget(m_closeButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_intro);
    layout->addLayout(filterRow);
    layout->addWidget(m_table, 1);
    layout->addLayout(buttonRow);

    connect(m_filter, &QLineEdit::textChanged, this, &CtCompareDialog::onFilterChanged);
    // Masking is decided as the cells are made, so the switch has to make them again.
    connect(m_secrets, &QCheckBox::toggled, this, &CtCompareDialog::fillTable);
    connect(m_copyButton, &QPushButton::clicked, this, &CtCompareDialog::onCopy);
    connect(m_applyButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::reject);
    // Enter in the filter field therefore closes the dialog without applying anything.
    m_closeButton->setDefault(true);
}

// The check boxes keep what the user chose when the texts are made again, in rows the filter
// hides too.
void CtCompareDialog::fillTable()
{
    // Must be read before the loop, since setItem deletes the old items and their ticks with them.
    const QSet<QString> chosen = checkedKeys(false);
    // An empty table marks the first fill, in which every row that can be ticked starts ticked.
    // Later fills tick only the remembered keys.
    const bool first = m_table->rowCount() == 0;
    m_table->setRowCount(m_rows.size());
    for (int index = 0; index < m_rows.size(); ++index) {
        const CtParameterComparison::Row &row = m_rows.at(index);
        QString cells[ColumnCount];
        // A row without a parameter compares the device type. It has no page and never gets a
        // check box.
        if (row.parameter == nullptr) {
            cells[ParameterColumn] =
                CtParameterCatalogue::withoutClosingColon(CtProtocol::deviceTypeLabel());
            cells[LeftColumn] = row.left;
            cells[RightColumn] = row.right;
        } else {
            cells[ParameterColumn] = parameterLabel(*row.parameter);
            cells[GroupColumn] = groupTitle(*row.parameter);
            cells[LeftColumn] = shownValue(row, row.onLeft, row.left);
            cells[RightColumn] = shownValue(row, row.onRight, row.right);
        }
        for (int column = 0; column < ColumnCount; ++column) {
            m_table->setItem(index, column, new QTableWidgetItem(cells[column]));
        }
        // A row can be ticked only where the right side holds a value, as there is nothing to take
        // over otherwise.
        if (m_canApply && row.parameter != nullptr && row.onRight) {
            QTableWidgetItem *item = m_table->item(index, ParameterColumn);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            const bool checked = first || chosen.contains(row.parameter->key);
            // The box appears because a check state is set; items without one report Unchecked and
            // so never count as chosen.
            item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
        }
    }
    // The texts may have changed, a password from stars to its value for example, so which rows
    // match has to be worked out anew.
    onFilterChanged();
}

void CtCompareDialog::retranslateTexts()
{
    setWindowTitle(tr("Differences: %1").arg(m_rows.size()));
    m_intro->setText(m_rows.isEmpty()
                         ? tr("%1 and %2 hold the same values.").arg(m_leftName, m_rightName)
                         : tr("Every parameter whose value differs between %1 and %2.")
                               .arg(m_leftName, m_rightName));
    m_filter->setPlaceholderText(tr("Filter"));
    m_secrets->setText(tr("Show passwords"));
    m_table->setHorizontalHeaderLabels({tr("Parameter"), tr("Page"), m_leftName, m_rightName});
    m_copyButton->setText(tr("Copy as text"));
    m_applyButton->setText(tr("Apply file values"));
    m_closeButton->setText(tr("Close"));
    // Labels, page titles and "(not held)" are translated texts inside the cells, so new headings
    // alone would not do.
    fillTable();
}

void CtCompareDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateTexts();
    }
    QDialog::changeEvent(event);
}

void CtCompareDialog::onFilterChanged()
{
    // Blanks around the filter are ignored and an empty filter shows every row. Otherwise one
    // matching column is enough. The search covers the text on display, so a masked password is
    // not found by its value.
    const QString filter = m_filter->text().trimmed();
    for (int row = 0; row < m_table->rowCount(); ++row) {
        bool matches = filter.isEmpty();
        for (int column = 0; column < ColumnCount && !matches; ++column) {
            matches = m_table->item(row, column)->text().contains(filter, Qt::CaseInsensitive);
        }
        m_table->setRowHidden(row, !matches);
    }
}

void CtCompareDialog::onCopy()
{
    QGuiApplication::clipboard()->setText(text());
}

// Gives the heading and each visible row as one line of tab-separated cells, with a newline after
// the last. It copies what the table shows: passwords stay masked unless they are shown, and an
// empty page leaves two tabs in a row.
QString CtCompareDialog::text() const
{
    QStringList lines;
    QStringList heading;
    for (int column = 0; column < ColumnCount; ++column) {
        // The heading items exist only once retranslateTexts has set the labels, which the
        // constructor does.
        heading << m_table->horizontalHeaderItem(column)->text();
    }
    lines << heading.join(QLatin1Char('\t'));
    for (int row = 0; row < m_table->rowCount(); ++row) {
        if (m_table->isRowHidden(row)) {
            continue;
        }
        QStringList cells;
        for (int column = 0; column < ColumnCount; ++column) {
            cells << m_table->item(row, column)->text();
        }
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QSet<QString> CtCompareDialog::chosenKeys() const
{
    // Rows hidden by the filter are left out, so only what the user can see is applied. Their
    // ticks remain and count again once the filter lets them through.
    return checkedKeys(true);
}

QSet<QString> CtCompareDialog::checkedKeys(bool shownOnly) const
{
    // With three ticked rows, one of them hidden, shownOnly gives two keys; without it all three
    // come back, which fillTable needs to keep hidden ticks.
    QSet<QString> keys;
    for (int row = 0; row < m_table->rowCount() && row < m_rows.size(); ++row) {
        const QTableWidgetItem *item = m_table->item(row, ParameterColumn);
        if (m_rows.at(row).parameter != nullptr && !(shownOnly && m_table->isRowHidden(row)) &&
            (item->flags() & Qt::ItemIsUserCheckable) && item->checkState() == Qt::Checked) {
            keys.insert(m_rows.at(row).parameter->key);
        }
    }
    return keys;
}

// A list's value shows as its item text with the value itself, as in the change preview.
QString CtCompareDialog::shownValue(const CtParameterComparison::Row &row, bool held,
                                    const QString &value) const
{
    // A parameter that a side lacks is told apart from one it holds with an empty value, which
    // shows as an empty cell.
    if (!held) {
        return tr("(not held)");
    }
    const CtParameterCatalogue::Parameter &parameter = *row.parameter;
    // Two different passwords look alike while masked; the row itself is the sign that they
    // differ.
    if (parameter.secret && !m_secrets->isChecked()) {
        return value.isEmpty() ? QString() : QString(MaskLength, QLatin1Char('*'));
    }
    const auto item =
        CtParameterCatalogue::itemOf(parameter, value, CtDeviceModel::UnknownDeviceType);
    // A value that matches no item stands for itself, so the comparison below shows it bare,
    // without brackets.
    const QString itemText = item ? CtParameterCatalogue::itemText(parameter, *item) : value;
    return itemText == value ? value : QStringLiteral("%1 (%2)").arg(itemText, value);
}

// The label beside the control, as the user knows the parameter; the catalogue's text where
// no page shows it.
QString CtCompareDialog::parameterLabel(const CtParameterCatalogue::Parameter &parameter)
{
    const CtControlInformation *control =
        CtControlsManager::getInstance()->findControlByKey(parameter.key);
    return control != nullptr ? control->getScreenLabel()
                              : CtParameterCatalogue::withoutClosingColon(
                                    CtParameterCatalogue::screenText(parameter));
}

QString CtCompareDialog::groupTitle(const CtParameterCatalogue::Parameter &parameter)
{
    const CtControlInformation *control =
        CtControlsManager::getInstance()->findControlByKey(parameter.key);
    // A parameter without a control on any page gets an empty cell.
    return control != nullptr ? CtChangePreviewDialog::pageTitle(control) : QString();
}
