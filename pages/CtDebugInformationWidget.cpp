#include "CtDebugInformationWidget.h"

#include "CtParametersManager.h"
#include "PxLabelAndComboBox.h"

#include <QComboBox>
#include <QGroupBox>
#include <iterator>

namespace {

enum Container
{
    GroupBox,
    DebugPortPanel,
};

} // namespace

CtDebugInformationWidget::CtDebugInformationWidget(int width, int height, QWidget *parent)
    : CtBaseGroupBoxWidget(width, height, parent)
{
    using Table = CtRowTable;
    static const Table::Row rows[] = {
        {Table::ComboBox, "AT+DEBUG=", "Debug Level :", QT_TR_NOOP("Debug Level:"), GroupBox, 30,
         20},
        {Table::ComboBox, "AT+DEBUGPORT=", "Debugging information out port:",
         QT_TR_NOOP("Information Output Interface:"), DebugPortPanel, 275, 20},
    };

    m_debugPortPanel = new QWidget(groupBox());
    m_rows.create(this, std::begin(rows), std::end(rows), {groupBox(), m_debugPortPanel});
    const QRect portRow = m_rows.row(OutputInterface)->geometry();
    m_debugPortPanel->resize(portRow.x() + portRow.width(), portRow.y() + portRow.height());

    connect(m_rows.combo(DebugLevel), &PxLabelAndComboBox::sigComboBoxCurrentIndexChange, this,
            &CtDebugInformationWidget::onDebugLevelChanged);
    adjustInterface();
}

void CtDebugInformationWidget::retranslateTexts()
{
    using Table = CtRowTable;
    static const Table::Item levelItems[] = {
        {QT_TR_NOOP("Close"), "0"}, {QT_TR_NOOP("Level 1"), "1"}, {QT_TR_NOOP("Level 2"), "2"}};
    static const Table::Item allPorts[] = {{QT_TR_NOOP("debug output"), "1"},
                                           {QT_TR_NOOP("Port1 output"), "2"},
                                           {QT_TR_NOOP("Port2 output"), "3"},
                                           {QT_TR_NOOP("RS485"), "4"}};
    const Table::Translate translate = &CtDebugInformationWidget::tr;

    Table::refill(m_rows.combo(DebugLevel), std::begin(levelItems), std::end(levelItems),
                  translate);
    Table::refill(m_rows.combo(OutputInterface), std::begin(allPorts), std::end(allPorts),
                  translate);
    setGroupTitle(tr("Debug Information"));
    m_rows.setLabelTexts(translate);
}

void CtDebugInformationWidget::adjustInterface()
{
    connect(CtParametersManager::getInstance(), &CtParametersManager::sigAdjustSize, this,
            &CtDebugInformationWidget::onAdjustOutputPorts);
}

// The output port is offered only while debug output is on.
void CtDebugInformationWidget::onDebugLevelChanged(int index)
{
    m_debugPortPanel->setVisible(index != 0);
}

void CtDebugInformationWidget::onAdjustOutputPorts()
{
    using Table = CtRowTable;
    static const Table::Item rx300vPorts[] = {{QT_TR_NOOP("debug output"), "1"},
                                              {QT_TR_NOOP("Port1 output"), "2"}};
    static const Table::Item rx330vPorts[] = {{QT_TR_NOOP("debug output"), "1"},
                                              {QT_TR_NOOP("Port1 output"), "2"},
                                              {QT_TR_NOOP("Port2 output"), "3"},
                                              {QT_TR_NOOP("RS485"), "4"}};
    static const Table::Item rx300Ports[] = {{QT_TR_NOOP("debug output"), "1"},
                                             {QT_TR_NOOP("Port1 output"), "2"},
                                             {QT_TR_NOOP("Port2 output/RS485"), "3"}};
    struct PortList
    {
        const Table::Item *first;
        const Table::Item *last;
    };
    // Indexed by the device-type index.
    static const PortList portLists[] = {{std::begin(rx300vPorts), std::end(rx300vPorts)},
                                         {std::begin(rx330vPorts), std::end(rx330vPorts)},
                                         {std::begin(rx300Ports), std::end(rx300Ports)}};

    const int type = CtParametersManager::getInstance()->getDeviceTypeIndex();
    if (type < 0 || type >= int(std::size(portLists))) {
        return;
    }
    PxLabelAndComboBox *ports = m_rows.combo(OutputInterface);
    const int remembered = ports->currentIndex();
    // The unit's own value, shown as the extra item, has no place in any list: it is kept.
    const QString extra = ports->extraValue();
    const bool showsExtra = !extra.isNull() && ports->currentData().toString() == extra;
    // The list follows the device type by place, not by value: emptied first, the refill
    // keeps nothing and the remembered place is selected again.
    ports->clear();
    Table::refill(ports, portLists[type].first, portLists[type].last,
                  &CtDebugInformationWidget::tr);
    if (showsExtra) {
        ports->showValue(extra);
        return;
    }
    // An index beyond the shorter list leaves no item selected.
    ports->setCurrentIndex(remembered < ports->comboBox()->count() ? remembered : -1);
}
