#include "CtHistoryDialog.h"

#include <QEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QTreeWidget>

#include <algorithm>

#include "CtBaseWidget.h"
#include "CtCompareDialog.h"
#include "CtParameterComparison.h"
#include "CtParameterFile.h"
#include "CtRecordStore.h"
#include "PxLabel.h"
#include "PxPushButton.h"

namespace {
const int Margin = 10;
const int IntroHeight = 20;
const int ButtonGap = 10;
const QSize InitialSize(760, 420);
const QSize SmallestSize(460, 220);
// Where a row keeps the number of its event.
const int EventRole = Qt::UserRole;
} // namespace

CtHistoryDialog::CtHistoryDialog(const CtRecordTarget &target, const QString &imei,
                                 const QString &port, const QStringList &unitListing,
                                 QWidget *parent)
    : QDialog(parent), m_imei(imei), m_port(port), m_unitListing(unitListing),
      m_intro(new PxLabel(this)), m_tree(new QTreeWidget(this)),
      m_buttonBar(new CtBaseWidget(0, 0, this))
{
    setObjectName(QStringLiteral("historyDialog"));
    setSizeGripEnabled(true);
    setMinimumSize(SmallestSize);
    m_intro->setWordWrap(true);
    m_tree->setColumnCount(ColumnCount);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tree->header()->setStretchLastSection(true);
    m_compareButton = m_buttonBar->createPushButton();
    m_compareButton->setObjectName(QStringLiteral("compareButton"));
    m_compareButton->setButtonStyle(QStringLiteral("blue"));
    m_saveButton = m_buttonBar->createPushButton();
    m_saveButton->setObjectName(QStringLiteral("saveListingButton"));
    m_saveButton->setButtonStyle(QStringLiteral("blue"));
    m_saveButton->move(m_compareButton->width() + ButtonGap, 0);
    m_closeButton = m_buttonBar->createPushButton();
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    m_closeButton->setButtonStyle(QStringLiteral("orange"));
    m_closeButton->move(m_saveButton->x() + m_saveButton->width() + ButtonGap, 0);
    m_buttonBar->resize(m_closeButton->x() + m_closeButton->width(), m_saveButton->height());
    connect(m_compareButton, &PxPushButton::sigClicked, this, &CtHistoryDialog::onCompareWithUnit);
    connect(m_saveButton, &PxPushButton::sigClicked, this, &CtHistoryDialog::onSaveListing);
    connect(m_closeButton, &PxPushButton::sigClicked, this, &QDialog::accept);
    connect(m_tree, &QTreeWidget::itemSelectionChanged, this, &CtHistoryDialog::onSelectionChanged);
    loadEvents(target);
    fillTree();
    retranslateTexts();
    onSelectionChanged();
    resize(InitialSize);
}

// Read on opening: the user asked, and a record of one unit is a few hundred rows.
void CtHistoryDialog::loadEvents(const CtRecordTarget &target)
{
    CtRecordStore store;
    QString problem;
    if (!store.open(target, &problem) || !store.events(m_imei, QString(), &m_events, &problem)) {
        m_loadProblem = problem;
        m_events.clear();
    }
    // Units of unknown identity are told apart by their port only.
    if (m_imei == CtRecordEvent::unknownImei()) {
        const QString port = m_port;
        m_events.erase(
            std::remove_if(m_events.begin(), m_events.end(),
                           [&port](const CtRecordEvent &event) { return event.port != port; }),
            m_events.end());
    }
}

void CtHistoryDialog::fillTree()
{
    for (int i = 0; i < m_events.size(); ++i) {
        const CtRecordEvent &event = m_events.at(i);
        auto *row = new QTreeWidgetItem(m_tree, {event.timeUtc, event.kind, event.result,
                                                 event.station, event.user, event.face});
        row->setData(0, EventRole, i);
        QStringList details;
        for (const CtRecordEvent::Change &change : event.changes) {
            details << (change.secretState.isEmpty()
                            ? QStringLiteral("%1: %2 -> %3")
                                  .arg(change.parameter, change.before, change.after)
                            : QStringLiteral("%1: %2").arg(change.parameter, change.secretState));
        }
        for (const QString &text : {event.reason, event.detail}) {
            if (!text.isEmpty()) {
                details << text;
            }
        }
        for (const QString &detail : qAsConst(details)) {
            auto *child = new QTreeWidgetItem(row, {detail});
            child->setFirstColumnSpanned(true);
            child->setData(0, EventRole, i);
        }
    }
    m_tree->expandAll();
    for (int column = 0; column < ColumnCount; ++column) {
        m_tree->resizeColumnToContents(column);
    }
}

void CtHistoryDialog::retranslateTexts()
{
    setWindowTitle(tr("History of %1").arg(m_imei));
    if (!m_loadProblem.isEmpty()) {
        m_intro->setText(tr("The record cannot be read: %1").arg(m_loadProblem));
    } else {
        m_intro->setText(m_events.isEmpty()
                             ? tr("The record holds no event of this unit.")
                             : tr("%1 event(s), newest first.").arg(m_events.size()));
    }
    m_tree->setHeaderLabels(
        {tr("Time (UTC)"), tr("Kind"), tr("Result"), tr("Station"), tr("User"), tr("Face")});
    m_compareButton->setText(tr("Compare with unit"));
    m_saveButton->setText(tr("Save as .cfg"));
    m_closeButton->setText(tr("Close"));
}

int CtHistoryDialog::selectedEvent() const
{
    const QList<QTreeWidgetItem *> selected = m_tree->selectedItems();
    return selected.isEmpty() ? -1 : selected.first()->data(0, EventRole).toInt();
}

void CtHistoryDialog::onSelectionChanged()
{
    const int event = selectedEvent();
    const bool listed = event >= 0 && !m_events.at(event).listing.isEmpty();
    m_saveButton->setEnabled(listed);
    m_compareButton->setEnabled(listed && !m_unitListing.isEmpty());
}

// The stored passwords are the unit's own here: the record cannot tell whether they differed.
void CtHistoryDialog::onCompareWithUnit()
{
    const int selected = selectedEvent();
    if (selected < 0 || m_events.at(selected).listing.isEmpty() || m_unitListing.isEmpty()) {
        return;
    }
    const CtRecordEvent &event = m_events.at(selected);
    CtCompareDialog dialog(
        CtParameterComparison::compare(m_unitListing, event.listingWithSecretsFrom(m_unitListing)),
        tr("Unit, read last"), tr("Stored %1").arg(event.timeUtc), false, this);
    dialog.exec();
}

void CtHistoryDialog::onSaveListing()
{
    const int selected = selectedEvent();
    if (selected < 0 || m_events.at(selected).listing.isEmpty()) {
        return;
    }
    QFileDialog dialog(this, tr("Save the stored listing as"), QString(),
                       QStringLiteral("cfg%1 (*.cfg)").arg(tr("File")));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("cfg"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    const QString fileName = dialog.selectedFiles().constFirst();
    QString error;
    const QStringList lines = m_events.at(selected).listingWithSecretsFrom(m_unitListing);
    if (!CtParameterFile::save(fileName, lines, &error)) {
        QMessageBox::warning(this, tr("Error"), tr("%1 not saved: %2").arg(fileName, error));
    }
}

void CtHistoryDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateTexts();
    }
    QDialog::changeEvent(event);
}

void CtHistoryDialog::resizeEvent(QResizeEvent *event)
{
    m_intro->setGeometry(Margin, Margin, width() - 2 * Margin, IntroHeight);
    m_buttonBar->move(width() - Margin - m_buttonBar->width(),
                      height() - Margin - m_buttonBar->height());
    const int treeTop = m_intro->y() + m_intro->height() + Margin / 2;
    m_tree->setGeometry(Margin, treeTop, width() - 2 * Margin, m_buttonBar->y() - Margin - treeTop);
    QDialog::resizeEvent(event);
}
