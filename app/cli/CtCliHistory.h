#ifndef CTCLIHISTORY_H
#define CTCLIHISTORY_H

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QVector>

#include "CtRecordEvent.h"
#include "CtRecordTarget.h"

// rx3xx-cli history: what the station's record holds about a unit (or every unit), newest
// first, as text, as JSON or exported to a CSV file. Events still waiting in the local queue
// file are delivered first, so that nothing the station did is missing.
class CtCliHistory
{
    Q_DECLARE_TR_FUNCTIONS(CtCliHistory)

public:
    // Whether the arguments ask for the history (their command is "history").
    static bool isAsked(const QStringList &arguments);
    // Runs it; the exit status: 0, 1 when the record cannot be read, 101 for arguments that
    // are not valid.
    static int run(const QStringList &arguments);

    // The CSV of the events: a header, then one row per change (one for an event without
    // changes). A field that a spreadsheet would take for a formula is quoted as text.
    static QByteArray csv(const QVector<CtRecordEvent> &events);

private:
    struct Request
    {
        QString imei;
        QString sinceUtc;
        bool json = false;
        QString exportFile;
        CtRecordTarget target;
    };
    static bool parse(const QStringList &arguments, Request *request, QString *message,
                      bool *helpShown);
    static QStringList textLines(const QVector<CtRecordEvent> &events);
};

#endif // CTCLIHISTORY_H
