#include "CtDebugInformationWidget.h"

#include "CtDeviceModel.h"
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

const char DebugLevel[] = "debugLevel";
const char OutputPort[] = "debugOutputPort";

} // namespace

CtDebugInformationWidget::CtDebugInformationWidget(int width, int height, QWidget *parent)
    : CtBaseGroupBoxWidget(width, height, parent)
{
    static const CtRowTable::Place places[] = {
        {DebugLevel, GroupBox, 30, 20},
        {OutputPort, DebugPortPanel, 275, 20},
    };

    m_debugPortPanel = new QWidget(groupBox());
    m_rows.create(this, std::begin(places), std::end(places), {groupBox(), m_debugPortPanel});
    const QRect portRow = m_rows.row(OutputPort)->geometry();
    m_debugPortPanel->resize(portRow.x() + portRow.width(), portRow.y() + portRow.height());

    connect(m_rows.combo(DebugLevel), &PxLabelAndComboBox::sigComboBoxCurrentIndexChange, this,
            &CtDebugInformationWidget::onDebugLevelChanged);
    adjustInterface();
}

void CtDebugInformationWidget::retranslateTexts()
{
    setGroupTitle(tr("Debug Information"));
    m_rows.retranslate();
}

void CtDebugInformationWidget::adjustInterface()
{
    connect(CtParametersManager::getInstance(), &CtParametersManager::sigAdjustSize, this,
            &CtDebugInformationWidget::onAdjustOutputPorts);
}

// The output port is offered only while debug output is on.
void CtDebugInformationWidget::onDebugLevelChanged()
{
    // A cleared list and the unit's own value show it too, as neither is "Close".
    m_debugPortPanel->setVisible(m_rows.combo(DebugLevel)->currentData().toString() !=
                                 QLatin1String("0"));
}

void CtDebugInformationWidget::onAdjustOutputPorts()
{
    const int type = CtParametersManager::getInstance()->getDeviceTypeIndex();
    if (!CtDeviceModel::isKnown(type)) {
        return;
    }
    PxLabelAndComboBox *ports = m_rows.combo(OutputPort);
    const int remembered = ports->currentIndex();
    // The unit's own value, shown as the extra item, has no place in any list: it is kept.
    const QString extra = ports->extraValue();
    const bool showsExtra = !extra.isNull() && ports->currentData().toString() == extra;
    // The list follows the device type by place, not by value: emptied first, the refill
    // keeps nothing and the remembered place is selected again.
    ports->clear();
    m_rows.fillItems(OutputPort, type);
    if (showsExtra) {
        ports->showValue(extra);
        return;
    }
    // An index beyond the shorter list leaves no item selected.
    ports->setCurrentIndex(remembered < ports->comboBox()->count() ? remembered : -1);
}
