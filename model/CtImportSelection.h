#ifndef CTIMPORTSELECTION_H
#define CTIMPORTSELECTION_H

#include "CtParameterCatalogue.h"

#include <QCoreApplication>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

// Which lines an import of a parameter file sends to a unit, given the unit's listing: the
// file's values that differ from the unit's, for the catalogue's parameters.
class CtImportSelection
{
    Q_DECLARE_TR_FUNCTIONS(CtImportSelection)

public:
    enum Kind
    {
        SameKind,
        OtherDeviceType,
        NoDeviceType
    };
    struct Change
    {
        const CtParameterCatalogue::Parameter *parameter;
        QString line;      // the setting line to send
        QString unitValue; // the unit's value, for the preview
    };

    struct Selection
    {
        QVector<Change> changes;
        // Differing parameters whose file value may not be sent (CtCommandValue).
        QVector<const CtParameterCatalogue::Parameter *> refused;
    };

    // A file is of the unit's kind when it names the unit's device type, on a line of its own
    // wherever it stands: only then are its lines compared with the unit's.
    static Kind kindOf(const QStringList &fileLines, const QStringList &unitLines);
    // "the file is for <its device type>, the unit is <the unit's>", in the current language.
    static QString otherDeviceTypeText(const QStringList &fileLines, const QStringList &unitLines);
    // Why a file without a device type is refused, in the current language.
    static QString noDeviceTypeText();

    // Lines are compared by their parameter, wherever they stand; of a parameter the file or the
    // listing holds twice, the first line counts. A differing file line is written back when its
    // label is a catalogue parameter of the unit's model, its value may be sent and it differs
    // from the unit's as a write would send it (CtParameterValues); a unit's value that a file
    // cannot hold exactly reads back as its saved form, which is no change. The changes come in
    // write order.
    static Selection differingLines(const QStringList &fileLines, const QStringList &unitLines);

    // Whether a file's label is one an import can take: the device type or a parameter's.
    static bool isImportableLabel(const QString &label);
    // Reads a parameter file the user chose for import; false with the reason, in the current
    // language, when it is none an import can take. bytes, if given, gets what the file holds.
    static bool readFile(const QString &fileName, QStringList *lines, QString *problem,
                         QByteArray *bytes = nullptr);

    // The trimmed value of the first line under the label, letter case and blanks around the
    // label ignored; empty when there is none.
    static QString listedValue(const QStringList &lines, const QString &label);

private:
    static QHash<QString, QString> linesByKey(const QStringList &lines);
};

#endif // CTIMPORTSELECTION_H
