#ifndef CTRECORDTARGET_H
#define CTRECORDTARGET_H

#include <QCoreApplication>
#include <QString>

// Where the station's record is kept: a SQLite file (the user's data folder by default, or
// beside a portable copy) or one PostgreSQL database that several stations share, named by a
// URL "postgresql://user@host[:port]/database" ("postgresql://user@/database?host=/folder" for
// the server's socket in that folder). The password of a database never travels in the URL:
// libpq takes it from ~/.pgpass or PGPASSWORD.
class CtRecordTarget
{
    Q_DECLARE_TR_FUNCTIONS(CtRecordTarget)

public:
    enum Kind
    {
        SqliteFile,
        Postgresql
    };

    // The record's file in the user's data folder, or beside a portable copy.
    static QString defaultSqliteFile();

    // A URL of PostgreSQL or a file of SQLite; empty for the default file. False with the
    // reason, in the current language, for a URL that cannot be used.
    static bool parse(const QString &text, CtRecordTarget *target, QString *problem);

    // What the settings and the command line choose: the record is kept unless either turns
    // it off; given (the command line's target) comes before the settings' URL. False with
    // the reason for a target that cannot be used.
    static bool choose(const QString &given, bool turnedOff, bool *on, CtRecordTarget *target,
                       QString *problem);

    Kind kind = SqliteFile;
    QString sqliteFile;
    QString user;
    QString host;
    int port = -1;
    QString database;

    // The target for the user: the file, or the URL.
    QString shown() const;
    // The local file that holds events the database did not take yet: in the user's data
    // folder (beside a portable copy), named after the target, so that it is found again
    // whatever became of the database's own folder.
    QString queueFile() const;
};

#endif // CTRECORDTARGET_H
