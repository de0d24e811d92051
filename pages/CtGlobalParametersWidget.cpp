#include "CtGlobalParametersWidget.h"

#include "CtDataFrameSettingWidget.h"
#include "CtGlobalOtherWidget.h"
#include "CtMODBUSWidget.h"
#include "CtParametersManager.h"
#include "PxLogCategories.h"

namespace {
const int GroupHeight = 100;
} // namespace

CtGlobalParametersWidget::CtGlobalParametersWidget(int width, int height, QWidget *parent)
    : PxBaseWidget(width, height, parent)
{
    const int groupWidth = width - 25;
    m_dataFrameSetting = new CtDataFrameSettingWidget(groupWidth, GroupHeight, this);
    m_other = new CtGlobalOtherWidget(groupWidth, GroupHeight, this);
    m_modbus = new CtMODBUSWidget(groupWidth, GroupHeight, this);
    adjustInterface();
    stackGroups();
}

void CtGlobalParametersWidget::adjustInterface()
{
    qCDebug(lcPages) << Q_FUNC_INFO << "adjustInterface";
    connect(CtParametersManager::getInstance(), &CtParametersManager::sigAdjustSize, this,
            &CtGlobalParametersWidget::onAdjustModbus);
}

void CtGlobalParametersWidget::onAdjustModbus()
{
    const int type = CtParametersManager::getInstance()->getDeviceTypeIndex();
    if (type == CtParametersManager::DeviceRx300V || type == CtParametersManager::DeviceRx330V) {
        m_modbus->setEnabled(false);
        m_modbus->hide();
    } else if (type == CtParametersManager::DeviceRx300) {
        m_modbus->setEnabled(true);
        m_modbus->show();
    }
    stackGroups();
}

void CtGlobalParametersWidget::stackGroups()
{
    m_dataFrameSetting->move(x() + 10, y());
    m_other->move(m_dataFrameSetting->x(), m_dataFrameSetting->y() + m_dataFrameSetting->height());
    m_modbus->move(m_other->x(), m_other->y() + m_other->height());
}
