#include "CtGlobalParametersWidget.h"

#include "CtDataFrameSettingWidget.h"
#include "CtDeviceModel.h"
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
    if (CtDeviceModel::isKnown(type)) {
        m_modbus->setEnabled(CtDeviceModel::hasModbus(type));
        m_modbus->setVisible(CtDeviceModel::hasModbus(type));
    }
    stackGroups();
}

void CtGlobalParametersWidget::stackGroups()
{
    m_dataFrameSetting->move(x() + 10, y());
    m_other->move(m_dataFrameSetting->x(), m_dataFrameSetting->y() + m_dataFrameSetting->height());
    m_modbus->move(m_other->x(), m_other->y() + m_other->height());
}
