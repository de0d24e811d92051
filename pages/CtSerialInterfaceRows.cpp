#include "CtSerialInterfaceRows.h"

#include "CtBaseGroupBoxWidget.h"

#include <QGroupBox>
#include <iterator>

namespace {

using Table = CtRowTable;

const Table::Kind kind = Table::ComboBox;
const int rowX = 30;
const int firstRowY = 20;
const int rowPitch = 26 + 5;

const Table::Item baudRates[] = {{"300", "300"},      {"600", "600"},     {"1200", "1200"},
                                 {"2400", "2400"},    {"4800", "4800"},   {"9600", "9600"},
                                 {"19200", "19200"},  {"38400", "38400"}, {"57600", "57600"},
                                 {"115200", "115200"}};
// Data bits, parity (N none, E even, O odd) and stop bits.
const Table::Item communicationModes[] = {
    {"8N1", "8N1"}, {"8E1", "8E1"}, {"8O1", "8O1"}, {"7O1", "7O1"}, {"7E1", "7E1"}, {"7N1", "7N1"},
    {"8N2", "8N2"}, {"8E2", "8E2"}, {"8O2", "8O2"}, {"7O2", "7O2"}, {"7E2", "7E2"}, {"7N2", "7N2"}};
// A bit mask of central servers one to five, in the order of the binding texts; 255 binds
// all of them.
const char *const bindingValues[CtSerialInterfaceRows::BindingCount] = {"0", "1",  "2",  "4",
                                                                        "8", "16", "255"};

} // namespace

void CtSerialInterfaceRows::create(CtBaseGroupBoxWidget *group,
                                   const Parameter (&parameters)[RowCount],
                                   const char *const (&bindingTexts)[BindingCount])
{
    for (int row = 0; row < RowCount; ++row) {
        const Parameter &parameter = parameters[row];
        const int y = firstRowY + row * rowPitch;
        m_table[row] = {kind, parameter.command, parameter.label, parameter.screenText, 0, rowX, y};
    }
    for (int item = 0; item < BindingCount; ++item) {
        m_bindings[item] = {bindingTexts[item], bindingValues[item]};
    }
    m_rows.create(group, std::begin(m_table), std::end(m_table), {group->groupBox()});
    Table::refill(m_rows.combo(BaudRate), std::begin(baudRates), std::end(baudRates), nullptr);
    Table::refill(m_rows.combo(CommunicationMode), std::begin(communicationModes),
                  std::end(communicationModes), nullptr);
}

void CtSerialInterfaceRows::retranslate(CtBaseGroupBoxWidget *group, const QString &title,
                                        CtRowTable::Translate translate) const
{
    Table::refill(m_rows.combo(Binding), std::begin(m_bindings), std::end(m_bindings), translate);
    group->setGroupTitle(title);
    m_rows.setLabelTexts(translate);
}
