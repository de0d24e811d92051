#ifndef CTPARAMETERCATALOGUE_H
#define CTPARAMETERCATALOGUE_H

#include "CtDeviceModel.h"
#include "CtParameterItem.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

// Every parameter of the unit the tool knows, with the facts the window, the transcript
// masking, the write confirmation, the import and the command line take from it: how the
// listing labels it, the prefix that sets it, its control and items, the models it counts
// for, whether it is a secret, and where the window shows it. Data only: the pages add the
// places of the rows.
class CtParameterCatalogue
{
public:
    enum Kind
    {
        ComboBox,
        LineEdit
    };
    using Item = CtParameterItem;
    struct Parameter
    {
        QString key;           // stable identifier, unique
        QString listingLabel;  // as the listing shows it, with its colon: "Access Point Name:"
        QString commandPrefix; // sent as it stands before the value: "AT+APN="
        Kind kind;
        // Combo items in order; empty for a line edit and for items that follow the model
        // (items() gives them).
        QVector<Item> items;
        // The models it counts for: those with every one of these capabilities, so every
        // model for none.
        CtDeviceModel::Capabilities scope;
        bool secret;
        const char *screenText;  // tr() source (English) of the on-screen label
        const char *textContext; // translation context of screenText and the item texts
        QString page;            // key of its page
        QString group;           // key of its group
        bool countsFor(int deviceTypeIndex) const;

        // The channel (from 1) of a group the unit has several of, 0 for none: screenText
        // holds "%1" for it.
        int channel;
        // Whether the window shows the item texts translated; the others are shown as they
        // stand (numbers, protocol names).
        bool translatedItems;
        // Whether the items differ by model: each model's row in CtDeviceModel gives them.
        bool itemsFollowModel;
    };

    // The digital and the analogue I/O channels the unit has, numbered from 1.
    static constexpr int DigitalChannels = 3;
    static constexpr int AnalogueChannels = 2;

    // Every parameter once, numbered channels expanded, in the order the window writes them.
    static const QVector<Parameter> &all();
    // Label matched ignoring letter case and surrounding blanks, with or without its colon.
    static const Parameter *findByLabel(const QString &label);
    // The parameter whose command prefix is the longest one this line starts with
    // (letter case ignored); null when none.
    static const Parameter *findByCommandLine(const QString &line);
    static const Parameter *findByKey(const QString &key);
    // The on-screen label in the current language (QCoreApplication::translate).
    static QString screenText(const Parameter &parameter);
    // The values a combo takes on this device model (items may differ by model).
    static QStringList allowedValues(const Parameter &parameter, int deviceTypeIndex);

    // The items a combo offers on this device model; for an unknown model, every item that
    // some model offers.
    static QVector<Item> items(const Parameter &parameter, int deviceTypeIndex);
    // The item that carries the value on this device model (as items() gives them); none when
    // no item does.
    static std::optional<Item> itemOf(const Parameter &parameter, const QString &value,
                                      int deviceTypeIndex);
    // An item's text as the window shows it, in the current language when it is translated.
    static QString itemText(const Parameter &parameter, const Item &item);
    // A label trimmed and without its closing colon, a full-width one as the Chinese texts
    // end some labels with included. Only one colon goes, and a blank before it stays:
    // "Debug Level :" gives "Debug Level ".
    static QString withoutClosingColon(const QString &label);
    // The key of a channel's parameter: the key pattern with "%1" replaced by the channel.
    static QString channelKey(const QString &keyPattern, int channel);
};

#endif // CTPARAMETERCATALOGUE_H
