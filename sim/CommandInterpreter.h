#ifndef COMMANDINTERPRETER_H
#define COMMANDINTERPRETER_H

#include <QByteArray>

class SimulatorOptions;
class UnitState;

// Answers one command of the unit's configuration mode, faults included.
class CommandInterpreter
{
public:
    struct Reply
    {
        QByteArray bytes;
        bool silent = false;
        bool restart = false;
    };

    CommandInterpreter(const SimulatorOptions &options, UnitState *state);

    // The command is a received line without its line end, or "+++".
    Reply reply(const QByteArray &command);

private:
    QByteArray normalReply(const QByteArray &command, bool *restart);
    QByteArray settingReply(const QByteArray &command);
    QByteArray listing() const;
    QByteArray listingValue(const QByteArray &label) const;
    QByteArray log() const;
    QByteArray networkModeReply() const;
    static bool isValidClock(const QByteArray &command);

    const SimulatorOptions &options;
    UnitState *state;
};

#endif // COMMANDINTERPRETER_H
