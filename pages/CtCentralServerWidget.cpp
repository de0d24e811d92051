#include "CtCentralServerWidget.h"

#include "PxLabelAndComboBox.h"
#include "PxLabelAndLineEdit.h"

#include <QGroupBox>
#include <QMessageBox>
#include <iterator>

namespace {

enum Container
{
    GroupBox,
    StandbyPanel,
};

const int rowGap = 5;

} // namespace

CtCentralServerWidget::CtCentralServerWidget(int width, int height, QWidget *parent)
    : CtBaseGroupBoxWidget(width, height, parent)
{
    using Table = CtRowTable;
    // The numbered rows count from one in the listing: "Second Server:" is "Server1's Ip:".
    static const Table::Row rows[] = {
        {Table::ComboBox, "AT+SVRCNT=", "Total Servers:", QT_TR_NOOP("Servers Of Number:"),
         GroupBox, 30, 20},
        {Table::LineEdit, "AT+IPAD=", "Server's Ip:", QT_TR_NOOP("Main Server:"), GroupBox, 30, 51},
        {Table::LineEdit, "AT+PORT=", "Server's Port:", QT_TR_NOOP("Port:"), GroupBox, 280, 51},
        {Table::LineEdit, "AT+IPSEC=", "Secondary Server's Ip:", QT_TR_NOOP("Standby Server:"),
         StandbyPanel, 30, 82},
        {Table::LineEdit, "AT+PTSEC=", "Secondary Server's Port:", QT_TR_NOOP("Port:"),
         StandbyPanel, 280, 82},
        {Table::LineEdit, "AT+IPAD1=", "Server1's Ip:", QT_TR_NOOP("Second Server:"), GroupBox, 30,
         82},
        {Table::LineEdit, "AT+PORT1=", "Server1's Port:", QT_TR_NOOP("Port:"), GroupBox, 280, 82},
        {Table::LineEdit, "AT+IPAD2=", "Server2's Ip:", QT_TR_NOOP("Third Server:"), GroupBox, 30,
         113},
        {Table::LineEdit, "AT+PORT2=", "Server2's Port:", QT_TR_NOOP("Port:"), GroupBox, 280, 113},
        {Table::LineEdit, "AT+IPAD3=", "Server3's Ip:", QT_TR_NOOP("Fourth Server:"), GroupBox, 30,
         144},
        {Table::LineEdit, "AT+PORT3=", "Server3's Port:", QT_TR_NOOP("Port:"), GroupBox, 280, 144},
        {Table::LineEdit, "AT+IPAD4=", "Server4's Ip:", QT_TR_NOOP("Fifth Server:"), GroupBox, 30,
         175},
        {Table::LineEdit, "AT+PORT4=", "Server4's Port:", QT_TR_NOOP("Port:"), GroupBox, 280, 175},
    };
    static const Table::Item countItems[] = {{"0", "0"}, {"1", "1"}, {"2", "2"},
                                             {"3", "3"}, {"4", "4"}, {"5", "5"}};

    m_standbyPanel = new QWidget(groupBox());
    m_standbyPanel->hide();
    m_rows.create(this, std::begin(rows), std::end(rows), {groupBox(), m_standbyPanel});
    const QRect standby = m_standbyPanel->childrenRect();
    m_standbyPanel->resize(standby.x() + standby.width(), standby.y() + standby.height());

    // Connected only after the first filling, so that start-up shows no message.
    Table::refill(m_rows.combo(ServerCount), std::begin(countItems), std::end(countItems), nullptr);
    connect(m_rows.combo(ServerCount), &PxLabelAndComboBox::sigComboBoxCurrentIndexChange, this,
            &CtCentralServerWidget::onServerCountChanged);
}

void CtCentralServerWidget::retranslateTexts()
{
    setGroupTitle(tr("Central Server"));
    m_rows.setLabelTexts(&CtCentralServerWidget::tr);
    labelFirstAddress(m_rows.combo(ServerCount)->currentIndex() < 2);
}

// The items are "0" to "5" in order, so the index is the count. No selection (an empty
// value from a listing) is shown like a single server rather than collapsing the group
// over its own count row.
void CtCentralServerWidget::onServerCountChanged(int index)
{
    if (index == 0) {
        refuseZeroServers();
    }
    const bool singleServer = index < 2;
    labelFirstAddress(singleServer);
    m_standbyPanel->setVisible(singleServer);
    m_rows.row(SecondAddress)->setVisible(!singleServer);
    m_rows.row(SecondPort)->setVisible(!singleServer);

    const QWidget *standbyRow = m_rows.row(StandbyAddress);
    const int rowPitch = standbyRow->height() + rowGap;
    const int height =
        singleServer ? standbyRow->y() + rowPitch : standbyRow->y() + (index - 1) * rowPitch;
    resize(width(), height);

    emit sigChangeLayout();
    emit sigChangeConnectionParameter(index);
}

// The first address is the main server's beside a standby server, else the first of several.
void CtCentralServerWidget::labelFirstAddress(bool singleServer)
{
    m_rows.edit(ServerAddress)
        ->setLabelText(singleServer ? tr("Main Server:") : tr("First Server:"));
}

// Selecting "1" runs the count handler for one server before the refused run goes on.
void CtCentralServerWidget::refuseZeroServers()
{
    QMessageBox::information(nullptr, tr("Tips"), tr("The number of servers cannot be set to 0"),
                             QMessageBox::Ok);
    m_rows.combo(ServerCount)->setCurrentData(QStringLiteral("1"));
}
