#include "CtDialWidget.h"

#include "CtProtocol.h"
#include "CtSerialPortThread.h"
#include "CtWaitingExchange.h"
#include "PxLabelAndComboBox.h"
#include "PxLabelAndLineEdit.h"
#include "PxLineEdit.h"
#include "PxLogCategories.h"

#include <QGroupBox>
#include <iterator>

CtDialWidget::CtDialWidget(int width, int height, QWidget *parent)
    : CtBaseGroupBoxWidget(width, height, parent)
{
    using Table = CtRowTable;
    static const Table::Row rows[] = {
        {Table::LineEdit, "AT+APN=", "Access Point Name:", QT_TR_NOOP("APN Access Point:"), 0, 30,
         20},
        {Table::LineEdit, "AT+USERNAME=", "PPP Authentication User Id:", QT_TR_NOOP("User Name:"),
         0, 30, 51},
        {Table::LineEdit, "AT+PASSWORD=", "PPP Authentication Password:", QT_TR_NOOP("Password:"),
         0, 280, 51},
        {Table::ComboBox,
         "AT+PAUTH=", "The PPP authentication:", QT_TR_NOOP("Authentication Method:"), 0, 30, 82},
        {Table::ComboBox, "AT+NETMODE=", "net mode:", QT_TR_NOOP("Network Mode:"), 0, 280, 82},
    };

    // The query field stands beside the access point and takes no part in reads or writes.
    m_rows.create(this, std::begin(rows), std::begin(rows) + 1, {groupBox()});
    m_networkQuery = createLabelAndLineEdit(groupBox());
    m_networkQuery->move(280, 20);
    connect(m_networkQuery, &PxLabelAndLineEdit::sigClicked, this,
            &CtDialWidget::onQueryNetworkMode);
    m_rows.create(this, std::begin(rows) + 1, std::end(rows), {groupBox()});
    m_rows.edit(Password)->lineEdit()->setEchoMode(QLineEdit::Password);

    fillLists();
    retranslateTexts();
}

// Filled once: a language change leaves the choices as they are.
void CtDialWidget::fillLists()
{
    static const CtRowTable::Item authenticationItems[] = {
        {"AUTO", "AUTO"}, {"PAP", "PAP"}, {"CHAP", "CHAP"}};
    // The unit knows the modes by number: the item data is numeric and is written as "0" to "3".
    static const CtRowTable::Item networkModeItems[] = {
        {"AUTO", 0}, {"GSM", 1}, {"WCDMA", 2}, {"LTE", 3}};
    CtRowTable::refill(m_rows.combo(Authentication), std::begin(authenticationItems),
                       std::end(authenticationItems), nullptr);
    CtRowTable::refill(m_rows.combo(NetworkMode), std::begin(networkModeItems),
                       std::end(networkModeItems), nullptr);
}

void CtDialWidget::retranslateTexts()
{
    setGroupTitle(tr("Dial"));
    m_rows.setLabelTexts(&CtDialWidget::tr);
    m_networkQuery->setLabelText(tr("Query Registered Network:"));
}

void CtDialWidget::onHide()
{
    m_networkQuery->clear();
}

// The window waits for the answer under its wait overlay.
void CtDialWidget::onQueryNetworkMode()
{
    const QStringList lines =
        CtWaitingExchange::getInstance()->run(CtProtocol::networkModeCommand());
    qCDebug(lcPages) << Q_FUNC_INFO << lines;
    if (CtSerialPortThread::judgeAtCommandReturn(lines) != CtReplyVerdict::Verdict::Success) {
        return;
    }
    QString mode = lines.value(0);
    mode.remove(CtProtocol::networkModeTag());
    m_networkQuery->setText(mode);
}
