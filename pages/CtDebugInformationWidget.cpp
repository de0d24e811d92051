#include "CtDebugInformationWidget.h"

#include "CtDeviceModel.h"
#include "CtLayoutValues.h"
#include "CtParametersManager.h"
#include "PxLabelAndComboBox.h"

#include <QComboBox>
#include <QGroupBox>
#include <iterator>

namespace {

const char DebugLevel[] = "debugLevel";
const char OutputPort[] = "debugOutputPort";

} // namespace

CtDebugInformationWidget::CtDebugInformationWidget(int width, int height, QWidget *parent)
    : CtBaseGroupBoxWidget(width, height, parent)
{
    static const CtRowTable::Place places[] = {
        {DebugLevel, 0, 30, 20},
        {OutputPort, 0, 275, 20},
    };

    m_rows.create(this, std::begin(places), std::end(places), {groupBox()});
    connect(m_rows.combo(DebugLevel), &PxLabelAndComboBox::sigComboBoxCurrentIndexChange, this,
            &CtDebugInformationWidget::onDebugLevelChanged);
    onDebugLevelChanged();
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

// The output port is offered only while debug output is on. A cleared list and the unit's own
// value show it too, as neither is "Close".
void CtDebugInformationWidget::onDebugLevelChanged()
{
    const bool debugging = m_rows.combo(DebugLevel)->currentData().toString() !=
                           QLatin1String(CtLayoutValues::DebugLevel::Close);
    // The group's height stays: the port row stands beside the level row.
    m_rows.showOnly(debugging ? QVector<const char *>{DebugLevel, OutputPort}
                              : QVector<const char *>{DebugLevel},
                    0);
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
