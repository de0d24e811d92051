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

const char ServerCount[] = "serverCount";
const char ServerAddress[] = "serverAddress";
const char StandbyAddress[] = "standbyAddress";
const char SecondAddress[] = "secondAddress";
const char SecondPort[] = "secondPort";

} // namespace

CtCentralServerWidget::CtCentralServerWidget(int width, int height, QWidget *parent)
    : CtBaseGroupBoxWidget(width, height, parent)
{
    static const CtRowTable::Place places[] = {
        {ServerCount, GroupBox, 30, 20},        {ServerAddress, GroupBox, 30, 51},
        {"serverPort", GroupBox, 280, 51},      {StandbyAddress, StandbyPanel, 30, 82},
        {"standbyPort", StandbyPanel, 280, 82}, {SecondAddress, GroupBox, 30, 82},
        {SecondPort, GroupBox, 280, 82},        {"thirdAddress", GroupBox, 30, 113},
        {"thirdPort", GroupBox, 280, 113},      {"fourthAddress", GroupBox, 30, 144},
        {"fourthPort", GroupBox, 280, 144},     {"fifthAddress", GroupBox, 30, 175},
        {"fifthPort", GroupBox, 280, 175},
    };

    m_standbyPanel = new QWidget(groupBox());
    m_standbyPanel->hide();
    m_rows.create(this, std::begin(places), std::end(places), {groupBox(), m_standbyPanel});
    const QRect standby = m_standbyPanel->childrenRect();
    m_standbyPanel->resize(standby.x() + standby.width(), standby.y() + standby.height());

    // Connected only after the first filling, so that start-up shows no message.
    connect(m_rows.combo(ServerCount), &PxLabelAndComboBox::sigComboBoxCurrentIndexChange, this,
            &CtCentralServerWidget::onServerCountChanged);
}

void CtCentralServerWidget::retranslateTexts()
{
    setGroupTitle(tr("Central Server"));
    m_rows.retranslate();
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
