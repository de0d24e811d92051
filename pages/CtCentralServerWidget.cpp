#include "CtCentralServerWidget.h"

#include "CtLayoutValues.h"
#include "CtParameterValues.h"
#include "PxLabelAndComboBox.h"
#include "PxLabelAndLineEdit.h"

#include <QGroupBox>
#include <iterator>

namespace {

const int Margin = 5;

using Count = CtLayoutValues::ServerCount;

const char ServerCount[] = "serverCount";
const char ServerAddress[] = "serverAddress";
const char StandbyAddress[] = "standbyAddress";
const char StandbyPort[] = "standbyPort";

// The address and port rows of the servers, the first server's first.
const char *const ServerRows[Count::Most][2] = {
    {ServerAddress, "serverPort"},   {"secondAddress", "secondPort"}, {"thirdAddress", "thirdPort"},
    {"fourthAddress", "fourthPort"}, {"fifthAddress", "fifthPort"},
};

// Not a count: nothing selected, or a value no item carries.
const int NoCount = -1;

} // namespace

CtCentralServerWidget::CtCentralServerWidget(int width, int height, QWidget *parent)
    : CtBaseGroupBoxWidget(width, height, parent)
{
    static const CtRowTable::Place places[] = {
        {ServerCount, 0, 30, 20},      {ServerAddress, 0, 30, 51},   {"serverPort", 0, 280, 51},
        {StandbyAddress, 0, 30, 82},   {StandbyPort, 0, 280, 82},    {"secondAddress", 0, 30, 82},
        {"secondPort", 0, 280, 82},    {"thirdAddress", 0, 30, 113}, {"thirdPort", 0, 280, 113},
        {"fourthAddress", 0, 30, 144}, {"fourthPort", 0, 280, 144},  {"fifthAddress", 0, 30, 175},
        {"fifthPort", 0, 280, 175},
    };

    m_rows.create(this, std::begin(places), std::end(places), {groupBox()});
    // No count is chosen until one is read or picked: every count then lays the group out.
    m_rows.combo(ServerCount)->setCurrentIndex(-1);
    // Connected only after the first filling: until a count is chosen or read the group shows
    // its count row alone.
    connect(m_rows.combo(ServerCount), &PxLabelAndComboBox::sigComboBoxCurrentIndexChange, this,
            &CtCentralServerWidget::onServerCountChanged);
    // A count read from the unit lays the group out even when the list shows it already.
    connect(CtParameterValues::getInstance(), &CtParameterValues::sigValueTaken, this,
            [this](const QString &key) {
                if (key == QLatin1String(ServerCount)) {
                    onServerCountChanged();
                }
            });
}

void CtCentralServerWidget::retranslateTexts()
{
    setGroupTitle(tr("Central Server"));
    m_rows.retranslate();
    labelFirstAddress(laidOutServers() == Count::Single);
}

void CtCentralServerWidget::onServerCountChanged()
{
    const int servers = laidOutServers();
    labelFirstAddress(servers == Count::Single);
    resize(width(), m_rows.showOnly(shownRows(servers), Margin));

    emit sigChangeLayout();
    emit sigChangeConnectionParameter(servers);
}

// The count the current item's value gives, NoCount for none.
int CtCentralServerWidget::serverCount() const
{
    bool isNumber = false;
    const int count = m_rows.combo(ServerCount)->currentData().toString().toInt(&isNumber);
    return isNumber && count >= Count::None && count <= Count::Most ? count : NoCount;
}

// No count (an empty value from a listing, or one no item carries) is laid out like a single
// server rather than collapsing the group over its own count row.
int CtCentralServerWidget::laidOutServers() const
{
    const int count = serverCount();
    return count > Count::Single ? count : Count::Single;
}

QVector<const char *> CtCentralServerWidget::shownRows(int servers) const
{
    QVector<const char *> rows = {ServerCount};
    for (int server = 0; server < servers; ++server) {
        rows << ServerRows[server][0] << ServerRows[server][1];
    }
    if (servers == Count::Single) {
        rows << StandbyAddress << StandbyPort;
    }
    return rows;
}

// The first address is the main server's beside a standby server, else the first of several.
void CtCentralServerWidget::labelFirstAddress(bool singleServer)
{
    m_rows.edit(ServerAddress)
        ->setLabelText(singleServer ? tr("Main Server:") : tr("First Server:"));
}
