/*
 * Creates the eight parameter and operation pages, wires the signals that run between them, and
 * shows them as tabs. The constructor only builds the pages; retranslateTexts() adds them to the
 * tab widget, so it has to run before any tab appears. The I/O tab comes and goes with the device
 * type, and m_tabCount remembers whether it is in, which both retranslateTexts() and
 * onAdjustIOTab() rely on. Each change of titles or tabs ends in fitTabTitles().
 */
#include "CtConfigurationWidget.h"

#include "CtCentralServicesWidget.h"
#include "CtDeviceManagementWidget.h"
#include "CtDeviceModel.h"
#include "CtGlobalParametersWidget.h"
#include "CtIOApplicationWidget.h"
#include "CtOperationWidget.h"
#include "CtParametersManager.h"
#include "CtSerialPortWidget.h"
#include "CtWirelessDialingWidget.h"
#include "CtWorkModeWidget.h"
#include "PxLogCategories.h"

#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>

#include "PxTextFit.h"

namespace {
// Must match the I/O entry's position in the table of retranslateTexts(), counted from 0: Work
// mode, Central Services and Serial Port come before it.
const int IOTabIndex = 3;
const int IOPageHeight = 850;
const int TabCountWithIO = 8;
const int TabTitleScaleSteps = 4;

const char TabStyleSheet[] =
    "QTabWidget::pane{border-width: 5px;border-color:white;border-style:outset;"
    "border-radius: 5px;background-color: rgb(255, 255, 255);}"
    "QTabBar::tab{background:rgb(225, 238, 247);min-width:30px;min-height:26px;"
    "padding:0px 6px;}"
    "QTabBar::tab:selected{background:rgb(255, 255, 255);}";
} // namespace

CtConfigurationWidget::CtConfigurationWidget(int width, int height, QWidget *parent)
    : PxBaseWidget(width, height, parent)
{
    m_tabWidget = new QTabWidget(this);
    m_tabWidget->resize(width, height);
    createPages(width, height);
    m_tabWidget->setStyleSheet(QLatin1String(TabStyleSheet));

    connect(m_workModePage, &CtWorkModeWidget::sigCloseServer, m_centralServicesPage,
            &CtCentralServicesWidget::onCloseServer);
    connect(m_ioApplicationPage, &CtIOApplicationWidget::sigChangeLayout, this,
            &CtConfigurationWidget::autoAdjustLayout);
    // sigSetStatus reaches two pages, this one and, through the connection below, the wireless
    // dialing page.
    connect(this, &CtConfigurationWidget::sigSetStatus, m_operationPage,
            &CtOperationWidget::onSetStatus);
    connect(m_tabWidget, &QTabWidget::currentChanged, this,
            &CtConfigurationWidget::onCurrentTabChanged);
    connect(this, &CtConfigurationWidget::sigSetStatus, m_wirelessDialingPage,
            &CtWirelessDialingWidget::onSetQueryEnabled);
    connect(this, &CtConfigurationWidget::sigHideDial, m_wirelessDialingPage,
            &CtWirelessDialingWidget::onHideDial);
    adjustInterface();
}

void CtConfigurationWidget::createPages(int width, int height)
{
    m_workModePage = new CtWorkModeWidget(width, height, this);
    m_centralServicesPage = new CtCentralServicesWidget(width, height, this);
    m_serialPortPage = new CtSerialPortWidget(width, height, this);
    m_ioApplicationPage = new CtIOApplicationWidget(width - 25, height, this);
    m_wirelessDialingPage = new CtWirelessDialingWidget(width, height, this);
    m_globalParametersPage = new CtGlobalParametersWidget(width, height, this);
    m_deviceManagementPage = new CtDeviceManagementWidget(width, height, this);
    m_operationPage = new CtOperationWidget(width, height, this);

    // The I/O page is taller than the tab area and scrolls vertically inside its tab.
    m_ioScrollArea = new QScrollArea(this);
    // The scroll area takes ownership of the page. It does not resize its widget by default, so
    // the height set below stays and makes the page scroll.
    m_ioScrollArea->setWidget(m_ioApplicationPage);
    m_ioScrollArea->setBackgroundRole(QPalette::Light);
    m_ioApplicationPage->resize(width - 25, IOPageHeight);
}

void CtConfigurationWidget::retranslateTexts()
{
    const QVector<QPair<QWidget *, QString>> tabs = {
        {m_workModePage, tr("Work mode")},
        {m_centralServicesPage, tr("Central Services")},
        {m_serialPortPage, tr("Serial Port")},
        {m_ioScrollArea, tr("I/0 Application")},
        {m_wirelessDialingPage, tr("Wireless Dialing")},
        {m_globalParametersPage, tr("Global Parameters")},
        {m_deviceManagementPage, tr("Device Management")},
        {m_operationPage, tr("Operation")},
    };
    // The tabs are put back in their order with their new titles; the user stays on the one
    // open.
    QWidget *current = m_tabWidget->currentWidget();
    // Each tab is taken out and appended again, so after the last one the order is the table's: A
    // B C becomes B C A, then C A B, then A B C. On the first call no tab is present and they are
    // simply added.
    for (const auto &tab : tabs) {
        // Without this skip a change of language would bring back the I/O tab for a model that
        // lacks it.
        if (tab.first == m_ioScrollArea && m_tabCount != TabCountWithIO)
            continue;
        const int present = m_tabWidget->indexOf(tab.first);
        // removeTab() does not delete the page, so the same widget can be added again.
        if (present >= 0)
            m_tabWidget->removeTab(present);
        m_tabWidget->addTab(tab.first, tab.second);
    }
    // Removing tabs moves the current index, so the page is restored by its widget. On the first
    // call there is none to restore.
    if (current != nullptr && m_tabWidget->indexOf(current) >= 0)
        m_tabWidget->setCurrentWidget(current);
    fitTabTitles();
}

// Every tab stands in the bar, without scroll arrows: titles too wide for it all are drawn in a
// smaller font, and name themselves as tooltips.
void CtConfigurationWidget::fitTabTitles()
{
    QTabBar *bar = m_tabWidget->tabBar();
    const QFont design = m_tabWidget->font();
    // Starting from the full-size font lets the titles grow back when shorter ones or fewer tabs
    // leave room.
    bar->setFont(design);
    for (int step = 1; step <= TabTitleScaleSteps && bar->sizeHint().width() > m_tabWidget->width();
         ++step) {
        // Goes down evenly and reaches SmallestScale at the last step: if that were 0.8, the four
        // steps would give 0.95, 0.9, 0.85 and 0.8. The loop stops at the first that fits.
        const double scale = 1.0 - (1.0 - PxTextFit::SmallestScale) * step / TabTitleScaleSteps;
        bar->setFont(PxTextFit::scaled(design, scale, bar));
    }
    const bool shrunk = bar->font() != design;
    for (int i = 0; i < bar->count(); ++i) {
        bar->setTabToolTip(i, shrunk ? bar->tabText(i) : QString());
    }
}

void CtConfigurationWidget::adjustInterface()
{
    qCDebug(lcPages) << Q_FUNC_INFO << "adjustInterface";
    connect(CtParametersManager::getInstance(), &CtParametersManager::sigAdjustSize, this,
            &CtConfigurationWidget::onAdjustIOTab);
}

void CtConfigurationWidget::autoAdjustLayout()
{
    qCDebug(lcPages) << Q_FUNC_INFO << "change";
}

// Acts only when m_tabCount shows that the tab's presence has to change. A repeated signal for the
// same model must not call removeTab(3) again, since Wireless Dialing has moved to that index by
// then. If this runs before the tabs are added, the count alone is kept and retranslateTexts()
// leaves the I/O tab out.
void CtConfigurationWidget::onAdjustIOTab()
{
    qCDebug(lcPages) << Q_FUNC_INFO << m_tabCount;
    const int type = CtParametersManager::getInstance()->getDeviceTypeIndex();
    if (!CtDeviceModel::isKnown(type)) {
        return;
    }
    if (!CtDeviceModel::hasIoApplication(type)) {
        m_ioScrollArea->setEnabled(false);
        if (m_tabCount == TabCountWithIO) {
            m_tabCount = TabCountWithIO - 1;
            m_tabWidget->removeTab(IOTabIndex);
            fitTabTitles();
        }
    } else {
        m_ioScrollArea->setEnabled(true);
        if (m_tabCount == TabCountWithIO - 1) {
            m_tabCount = TabCountWithIO;
            // Goes back between Serial Port and Wireless Dialing; the title repeats the one in
            // retranslateTexts() and must stay the same.
            m_tabWidget->insertTab(IOTabIndex, m_ioScrollArea, tr("I/0 Application"));
            fitTabTitles();
        }
    }
}

void CtConfigurationWidget::onCurrentTabChanged(int index)
{
    // The index is looked up each time because it shifts from 4 to 3 while the I/O tab is out.
    if (index != m_tabWidget->indexOf(m_wirelessDialingPage))
        m_wirelessDialingPage->onHideDial();
}
