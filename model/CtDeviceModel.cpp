/*
 * Answers questions about device models from one process-wide table, created and filled with the
 * built-in rows on first use. The static methods of CtDeviceModel hold no state and pass through
 * table(), whose methods take the lock for the length of one call and return copies. Rows are only
 * appended, so an index once given keeps naming the same model. Unknown indexes yield an empty
 * row, from which the answers for unknown models follow without special cases.
 */
#include "CtDeviceModel.h"

#include <QCoreApplication>
#include <QReadLocker>
#include <QReadWriteLock>
#include <QSet>
#include <QWriteLocker>

namespace {

using Row = CtDeviceModel::Row;
using Item = CtParameterItem;

// The built-in models, in the order of their indexes.
QVector<Row> builtInModels()
{
    // QT_TRANSLATE_NOOP only marks the text for translation and leaves it as it is, so the table
    // does not depend on the language in use when it is built.
    const Item debugOutput{QT_TRANSLATE_NOOP("CtDebugInformationWidget", "debug output"),
                           QStringLiteral("1")};
    const Item portOne{QT_TRANSLATE_NOOP("CtDebugInformationWidget", "Port1 output"),
                       QStringLiteral("2")};
    const Item portTwo{QT_TRANSLATE_NOOP("CtDebugInformationWidget", "Port2 output"),
                       QStringLiteral("3")};
    const Item rs485{QT_TRANSLATE_NOOP("CtDebugInformationWidget", "RS485"), QStringLiteral("4")};
    const Item portTwoRs485{QT_TRANSLATE_NOOP("CtDebugInformationWidget", "Port2 output/RS485"),
                            QStringLiteral("3")};
    // Position is the index: RX-300-V is 0, RX-330-V is 1 and RX-300 is 2. Reordering the rows
    // changes what those indexes mean.
    return {
        {QStringLiteral("RX-300-V"), {}, {debugOutput, portOne}},
        {QStringLiteral("RX-330-V"),
         CtDeviceModel::SerialPortTwo | CtDeviceModel::Rs485,
         {debugOutput, portOne, portTwo, rs485}},
        {QStringLiteral("RX-300"),
         CtDeviceModel::IoApplication | CtDeviceModel::TimeSet | CtDeviceModel::Modbus |
             CtDeviceModel::SerialPortTwo | CtDeviceModel::SerialPortTwoIsRs485,
         {debugOutput, portOne, portTwoRs485}},
    };
}

// The rows by index. A question copies out what it asks for, so a row added meanwhile never
// moves one under a reader.
class ModelTable
{
public:
    ModelTable()
    {
        for (const Row &row : builtInModels()) {
            add(row);
        }
    }

    int add(const Row &row)
    {
        // Held across both the name check and the append, so two threads adding the same name
        // cannot both pass the check.
        QWriteLocker locker(&m_lock);
        if (row.name.isEmpty() || indexOfLocked(row.name) != CtDeviceModel::UnknownDeviceType) {
            return CtDeviceModel::UnknownDeviceType;
        }
        m_rows.append(row);
        return m_rows.size() - 1;
    }

    int count() const
    {
        QReadLocker locker(&m_lock);
        return m_rows.size();
    }

    int indexOf(const QString &name) const
    {
        QReadLocker locker(&m_lock);
        return indexOfLocked(name);
    }

    // The row at the index, or an empty row (no name, nothing) for an unknown index.
    Row row(int index) const
    {
        QReadLocker locker(&m_lock);
        // value() gives a default-built Row for an index out of range, UnknownDeviceType (-1)
        // included, where at() would assert.
        return m_rows.value(index);
    }

    QVector<Row> rows() const
    {
        QReadLocker locker(&m_lock);
        return m_rows;
    }

private:
    // The caller must hold the lock already. Taking it here would deadlock under add(), as this
    // lock is not recursive.
    int indexOfLocked(const QString &name) const
    {
        for (int index = 0; index < m_rows.size(); ++index) {
            if (m_rows.at(index).name == name) {
                return index;
            }
        }
        return CtDeviceModel::UnknownDeviceType;
    }

    mutable QReadWriteLock m_lock;
    QVector<Row> m_rows;
};

ModelTable &table()
{
    static ModelTable models;
    return models;
}

} // namespace

int CtDeviceModel::addModel(const Row &row)
{
    return table().add(row);
}

int CtDeviceModel::count()
{
    return table().count();
}

int CtDeviceModel::indexOf(const QString &deviceTypeText)
{
    return table().indexOf(deviceTypeText);
}

QString CtDeviceModel::name(int index)
{
    return table().row(index).name;
}

bool CtDeviceModel::isKnown(int index)
{
    // Separate calls and separate locks, yet the answer cannot go stale, since the table never
    // shrinks.
    return index >= 0 && index < count();
}

bool CtDeviceModel::has(int index, Capabilities capabilities)
{
    if (!capabilities) {
        return true;
    }
    // Comparing with the whole request demands each bit, not just one. RX-330-V holds 0x08 | 0x20
    // = 0x28; asked for Modbus | Rs485 (0x24) the masked result is 0x20, so the answer is false.
    return (table().row(index).capabilities & capabilities) == capabilities;
}

bool CtDeviceModel::hasIoApplication(int index)
{
    return has(index, IoApplication);
}

bool CtDeviceModel::hasTimeSet(int index)
{
    return has(index, TimeSet);
}

bool CtDeviceModel::hasModbus(int index)
{
    return has(index, Modbus);
}

bool CtDeviceModel::hasSerialPortTwo(int index)
{
    return has(index, SerialPortTwo);
}

bool CtDeviceModel::serialPortTwoIsRs485(int index)
{
    return has(index, SerialPortTwoIsRs485);
}

bool CtDeviceModel::hasRs485(int index)
{
    return has(index, Rs485);
}

QVector<CtParameterItem> CtDeviceModel::debugOutputPorts(int index)
{
    return table().row(index).debugOutputPorts;
}

QVector<CtParameterItem> CtDeviceModel::anyModelsDebugOutputPorts()
{
    QVector<Item> ports;
    QSet<QString> values;
    // Walks a copy of the rows, so the lock is not held during the loop.
    for (const Row &row : table().rows()) {
        for (const Item &port : row.debugOutputPorts) {
            // Duplicates are judged by value, not text. RX-300-V gives 1 and 2, RX-330-V adds 3
            // and 4, and RX-300's "Port2 output/RS485" is dropped because its value 3 is already
            // present.
            if (!values.contains(port.value)) {
                values.insert(port.value);
                ports.append(port);
            }
        }
    }
    return ports;
}
