/*
 * Lays out three rows for a serial group from the keys it hands over and leaves lookup, filling
 * and labels to CtRowTable.
 */
#include "CtSerialInterfaceRows.h"

#include "CtBaseGroupBoxWidget.h"

#include <QGroupBox>
#include <iterator>

namespace {

const int rowX = 30;
const int firstRowY = 20;
const int rowPitch = 26 + 5;

} // namespace

void CtSerialInterfaceRows::create(CtBaseGroupBoxWidget *group, const Keys &keys)
{
    // A local table is enough: CtRowTable copies the key texts and keeps no pointer to a place.
    // The rows stand at y 20, 51 and 82.
    const CtRowTable::Place places[] = {
        {keys.baudRate, 0, rowX, firstRowY},
        {keys.communicationMode, 0, rowX, firstRowY + rowPitch},
        {keys.binding, 0, rowX, firstRowY + 2 * rowPitch},
    };
    m_rows.create(group, std::begin(places), std::end(places), {group->groupBox()});
}

void CtSerialInterfaceRows::retranslate(CtBaseGroupBoxWidget *group, const QString &title) const
{
    m_rows.retranslate();
    group->setGroupTitle(title);
}
