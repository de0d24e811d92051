#include "CtDialWidget.h"

#include "CtDeviceOperation.h"
#include "CtWaitingExchange.h"
#include "PxLabelAndComboBox.h"
#include "PxLabelAndLineEdit.h"
#include "PxLogCategories.h"

#include <QGroupBox>
#include <iterator>

CtDialWidget::CtDialWidget(int width, int height, QWidget *parent)
    : CtBaseGroupBoxWidget(width, height, parent)
{
    static const CtRowTable::Place places[] = {
        {"accessPoint", 0, 30, 20},    {"userName", 0, 30, 51},     {"password", 0, 280, 51},
        {"authentication", 0, 30, 82}, {"networkMode", 0, 280, 82},
    };

    // The query field stands beside the access point and takes no part in reads or writes.
    m_rows.create(this, std::begin(places), std::begin(places) + 1, {groupBox()});
    m_networkQuery = createLabelAndLineEdit(groupBox());
    m_networkQuery->move(280, 20);
    connect(m_networkQuery, &PxLabelAndLineEdit::sigClicked, this,
            &CtDialWidget::onQueryNetworkMode);
    m_rows.create(this, std::begin(places) + 1, std::end(places), {groupBox()});

    retranslateTexts();
}

void CtDialWidget::retranslateTexts()
{
    setGroupTitle(tr("Dial"));
    m_rows.retranslate();
    m_networkQuery->setLabelText(tr("Query Registered Network:"));
}

void CtDialWidget::onHide()
{
    m_networkQuery->clear();
}

// The window waits for the answer under its wait overlay; a query the unit did not confirm
// leaves the field as it was.
void CtDialWidget::onQueryNetworkMode()
{
    const CtDeviceOperation::Result result = CtWaitingExchange::getInstance()->run(
        CtDeviceOperation(CtDeviceOperation::NetworkModeQuery));
    qCDebug(lcPages) << Q_FUNC_INFO << result.verdict << result.answer;
    if (result.succeeded()) {
        m_networkQuery->setText(result.answer.value(0));
    }
}
