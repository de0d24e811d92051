#ifndef COMMANDINTERPRETER_H
#define COMMANDINTERPRETER_H

#include <QByteArray>
#include <QList>

#include "SignalSource.h"

class SimulatorOptions;
class UnitState;

// Answers one command of the unit's configuration mode, faults included.
class CommandInterpreter
{
public:
    // A pause of the unit after the first offset bytes of its reply.
    struct Pause
    {
        int offset;
        int delayMs;
    };

    struct Reply
    {
        QByteArray bytes;
        // In the order of their offsets.
        QList<Pause> pauses;
        bool silent = false;
        bool restart = false;
    };

    CommandInterpreter(const SimulatorOptions &options, UnitState *state);

    // The command is a received line without its line end, or "+++".
    Reply reply(const QByteArray &command);

private:
    QByteArray normalReply(const QByteArray &command, bool *restart);
    void insertStrayLine(Reply *reply) const;
    void addPauses(Reply *reply) const;
    QByteArray settingReply(const QByteArray &command);
    QByteArray listing() const;
    QByteArray listingValue(const QByteArray &label) const;
    QByteArray log() const;
    QByteArray networkModeReply() const;
    static bool isValidClock(const QByteArray &command);

    const SimulatorOptions &m_options;
    SignalSource m_signal;
    UnitState *m_state;
};

#endif // COMMANDINTERPRETER_H
