/*
 * Answers the history command from the station's record. isAsked recognises the command in the raw
 * arguments, and run has parse turn them into a Request, lets a CtRecordWriter work on the chosen
 * target, and then reads the events through a CtRecordStore. The events leave as JSON, as a CSV
 * file or as text lines, in the order the store gave them. Errors go to standard error, with one
 * status for bad arguments and another for a record or file that failed.
 */
#include "CtCliHistory.h"

#include <QCommandLineParser>
#include <QDateTime>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

#include <cstdio>

#include "CtRecordStore.h"
#include "CtRecordWriter.h"

namespace {
const QString commandName = QStringLiteral("history");
// The general help of the program gives the same number for a command line that is not valid; it
// lies above the counts of failed units, which end at 100.
const int invalidInput = 101;

// Writes the bytes by their length, so a zero byte does not cut them short, and flushes at once.
void print(FILE *stream, const QByteArray &bytes)
{
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
    std::fflush(stream);
}

// "2027-01-03" is that day's start in UTC; a time without a zone is UTC too.
bool utcOf(const QString &text, QString *utc)
{
    const QDate date = QDate::fromString(text, Qt::ISODate);
    QDateTime time = date.isValid() ? QDateTime(date, QTime(0, 0), Qt::UTC)
                                    : QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!time.isValid()) {
        return false;
    }
    // setTimeSpec keeps the clock reading and changes only the zone it is counted in; converting
    // with toUTC alone would shift the hours by this computer's offset.
    if (time.timeSpec() == Qt::LocalTime) {
        time.setTimeSpec(Qt::UTC);
    }
    *utc = time.toUTC().toString(Qt::ISODateWithMs);
    return true;
}

// Makes one quoted field. A leading formula character gets an apostrophe before it and inner
// quotes are doubled: =1+1 becomes "'=1+1", and a"b becomes "a""b". A negative number such as -71
// is marked too. The test for empty text comes first because front() needs at least one character.
QByteArray csvField(const QString &value)
{
    QString text = value;
    // =, +, - and @ begin a formula in a spreadsheet; a tab or CR can too.
    if (!text.isEmpty() && QStringLiteral("=+-@\t\r").contains(text.front())) {
        text.prepend(QLatin1Char('\''));
    }
    text.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return '"' + text.toUtf8() + '"';
}

// Since csvField quotes each field, a comma or line break inside a value does not split the row.
QByteArray csvRow(const QStringList &fields)
{
    QByteArrayList row;
    for (const QString &field : fields) {
        row << csvField(field);
    }
    return row.join(',') + "\r\n";
}
} // namespace

// Takes the first word that is neither an option nor an option's value as the command: "--since
// 2027-01-03 history" is the history, "show history" is not. An option of parse that takes a value
// must also stand in valueOptions, or its value would be taken for the command. The form
// --since=DATE is one argument and needs no skipping.
bool CtCliHistory::isAsked(const QStringList &arguments)
{
    static const QStringList valueOptions = {QStringLiteral("--record"), QStringLiteral("--since"),
                                             QStringLiteral("--export"),
                                             QStringLiteral("--language")};
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (valueOptions.contains(argument)) {
            ++i;
        } else if (!argument.startsWith(QLatin1Char('-'))) {
            return argument == commandName;
        }
    }
    return false;
}

// Fills the request, or returns false with the reason in message. Help counts as success: it
// returns true with helpShown set and the help text in message, and the request is not filled, so
// the caller must test helpShown before using it.
bool CtCliHistory::parse(const QStringList &arguments, Request *request, QString *message,
                         bool *helpShown)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        tr("rx3xx-cli history [IMEI] [--since DATE] [--json] [--export FILE.csv]\n\n"
           "What the station's record holds about the unit with this IMEI (every unit without "
           "one), newest first, with the values each event changed."));
    parser.addHelpOption();
    parser.addOptions({
        {QStringLiteral("since"),
         tr("Only events at or after this date (2027-01-03) or time (2027-01-03T08:00:00Z); "
            "UTC."),
         tr("date")},
        {QStringLiteral("json"), tr("The events as a JSON array.")},
        {QStringLiteral("export"), tr("Writes the events into this CSV file."), tr("file")},
        {QStringLiteral("record"), tr("The record to read: a SQLite file or a PostgreSQL URL."),
         tr("target")},
        {QStringLiteral("language"), tr("Language of the texts: en (default) or zh."),
         tr("language")},
    });
    parser.addPositionalArgument(commandName, tr("history"));
    parser.addPositionalArgument(QStringLiteral("IMEI"), tr("The unit; every unit without it."),
                                 QStringLiteral("[IMEI]"));
    if (!parser.parse(arguments)) {
        *message = parser.errorText();
        return false;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        *message = parser.helpText();
        *helpShown = true;
        return true;
    }
    // The first positional argument is the word history itself; what follows it can only be the
    // IMEI.
    const QStringList positional = parser.positionalArguments().mid(1);
    if (positional.size() > 1) {
        *message = tr("history takes one IMEI at most");
        return false;
    }
    // value(0) gives an empty string when no IMEI was named, and that stands for every unit.
    request->imei = positional.value(0);
    const QString since = parser.value(QStringLiteral("since"));
    if (!since.isEmpty() && !utcOf(since, &request->sinceUtc)) {
        *message = tr("--since \"%1\" is no date such as 2027-01-03").arg(since);
        return false;
    }
    request->json = parser.isSet(QStringLiteral("json"));
    request->exportFile = parser.value(QStringLiteral("export"));
    if (request->json && !request->exportFile.isEmpty()) {
        *message = tr("--json and --export do not go together");
        return false;
    }
    // The history cannot be asked for without a record, so choose is told that it is not turned
    // off, and the flag it sets is not read afterwards.
    bool on = true;
    return CtRecordTarget::choose(parser.value(QStringLiteral("record")), false, &on,
                                  &request->target, message);
}

int CtCliHistory::run(const QStringList &arguments)
{
    Request request;
    QString message;
    bool helpShown = false;
    if (!parse(arguments, &request, &message, &helpShown)) {
        print(stderr, QStringLiteral("rx3xx-cli: %1\n").arg(message).toLocal8Bit());
        return invalidInput;
    }
    if (helpShown) {
        print(stdout, message.toLocal8Bit());
        return 0;
    }
    // What waits in the queue file reaches the database first.
    {
        // The inner block ends the writer's life before the store below opens the same target.
        // What start and finish achieved is not asked: the events are read in either case.
        CtRecordWriter writer(request.target);
        writer.start();
        writer.finish();
    }
    CtRecordStore store;
    QVector<CtRecordEvent> events;
    // events runs only on a store that opened; whichever of the two fails leaves its reason in
    // message.
    if (!store.open(request.target, &message) ||
        !store.events(request.imei, request.sinceUtc, &events, &message)) {
        print(stderr, tr("rx3xx-cli: the record %1 cannot be read: %2\n")
                          .arg(request.target.shown(), message)
                          .toLocal8Bit());
        return 1;
    }
    if (request.json) {
        // Without events this prints an empty array, so a program reading the output still gets
        // valid JSON, not the sentence that textLines gives.
        QJsonArray array;
        for (const CtRecordEvent &event : qAsConst(events)) {
            array.append(event.toJson());
        }
        print(stdout, QJsonDocument(array).toJson(QJsonDocument::Indented));
        return 0;
    }
    if (!request.exportFile.isEmpty()) {
        // QSaveFile collects the text in a temporary file and replaces the named one at commit.
        // Each step that fails, a short write included, returns before that, so an existing file
        // stays as it was. The permissions are narrowed to the owner before the text goes in.
        QSaveFile file(request.exportFile);
        const QByteArray text = csv(events);
        if (!file.open(QIODevice::WriteOnly) ||
            !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
            file.write(text) != text.size() || !file.commit()) {
            print(stderr, tr("rx3xx-cli: %1 cannot be written: %2\n")
                              .arg(QDir::toNativeSeparators(request.exportFile), file.errorString())
                              .toLocal8Bit());
            return 1;
        }
        // This counts events, not rows: an event with three changes counts once but fills three
        // rows of the file.
        print(stdout, tr("%1 event(s) exported to %2\n")
                          .arg(events.size())
                          .arg(QDir::toNativeSeparators(request.exportFile))
                          .toLocal8Bit());
        return 0;
    }
    print(stdout, (textLines(events).join(QLatin1Char('\n')) + QLatin1Char('\n')).toLocal8Bit());
    return 0;
}

QStringList CtCliHistory::textLines(const QVector<CtRecordEvent> &events)
{
    if (events.isEmpty()) {
        return {tr("no event recorded")};
    }
    QStringList lines;
    for (const CtRecordEvent &event : events) {
        // The form of arg with several strings fills all places in one pass, so a "%1" inside a
        // recorded value is not taken for a place to fill.
        QString head = QStringLiteral("%1  %2  %3  %4")
                           .arg(event.timeUtc, event.imei, event.kind, event.result);
        if (!event.reason.isEmpty()) {
            head += QStringLiteral(" (%1)").arg(event.reason);
        }
        lines << head;
        lines << QStringLiteral("    %1  %2@%3  %4 %5  %6  %7")
                     .arg(event.deviceType, event.user, event.station, event.face,
                          event.toolVersion, event.port, event.detail);
        for (const CtRecordEvent::Change &change : event.changes) {
            // A change with a secretState shows that state in place of the values before and
            // after, so neither value reaches the output.
            lines << (change.secretState.isEmpty()
                          ? QStringLiteral("    %1: %2 -> %3")
                                .arg(change.parameter, change.before, change.after)
                          : QStringLiteral("    %1: %2").arg(change.parameter, change.secretState));
        }
        if (!event.listing.isEmpty()) {
            lines << tr("    listing of %1 line(s) stored").arg(event.listing.size());
        }
    }
    return lines;
}

// Header and rows must keep the same order: twelve fields that describe the event, then three for
// the change. An event with two changes gives two rows that repeat the first twelve.
QByteArray CtCliHistory::csv(const QVector<CtRecordEvent> &events)
{
    QByteArray text =
        csvRow({QStringLiteral("time_utc"), QStringLiteral("imei"), QStringLiteral("station"),
                QStringLiteral("user"), QStringLiteral("version"), QStringLiteral("face"),
                QStringLiteral("port"), QStringLiteral("device_type"), QStringLiteral("kind"),
                QStringLiteral("result"), QStringLiteral("reason"), QStringLiteral("detail"),
                QStringLiteral("parameter"), QStringLiteral("before"), QStringLiteral("after")});
    for (const CtRecordEvent &event : events) {
        const QStringList head = {event.timeUtc,     event.imei,   event.station, event.user,
                                  event.toolVersion, event.face,   event.port,    event.deviceType,
                                  event.kind,        event.result, event.reason,  event.detail};
        if (event.changes.isEmpty()) {
            // Three empty fields keep this row at fifteen columns like the others.
            text += csvRow(head + QStringList{QString(), QString(), QString()});
        }
        for (const CtRecordEvent::Change &change : event.changes) {
            // For a secret the before column stays empty and the after column carries its state.
            const bool secret = !change.secretState.isEmpty();
            text += csvRow(head + QStringList{change.parameter, secret ? QString() : change.before,
                                              secret ? change.secretState : change.after});
        }
    }
    return text;
}
