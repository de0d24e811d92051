#include "CtRecordTarget.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <QUrlQuery>

#include "CtSettings.h"
#include "PxPaths.h"

namespace {
bool isPostgresqlUrl(const QString &text)
{
    return text.startsWith(QLatin1String("postgresql://")) ||
           text.startsWith(QLatin1String("postgres://"));
}
} // namespace

QString CtRecordTarget::defaultSqliteFile()
{
    return PxPaths::getInstance()->getRecordPath() + QStringLiteral("record.sqlite");
}

bool CtRecordTarget::parse(const QString &text, CtRecordTarget *target, QString *problem)
{
    *target = CtRecordTarget();
    if (!isPostgresqlUrl(text)) {
        target->kind = SqliteFile;
        target->sqliteFile =
            text.isEmpty() ? defaultSqliteFile() : QFileInfo(text).absoluteFilePath();
        return true;
    }
    const QUrl url(text, QUrl::StrictMode);
    // Neither the text nor QUrl's reason, which quotes it, is shown: it may hold a password.
    if (!url.isValid()) {
        *problem = tr("the record's URL is not valid: postgresql://user@host[:port]/database");
        return false;
    }
    // A password in the URL would end up in the settings file and the process list.
    if (!url.password().isEmpty()) {
        *problem = tr("the record's URL holds a password: put it into ~/.pgpass or PGPASSWORD "
                      "instead");
        return false;
    }
    const QString database = url.path().mid(1);
    // As libpq reads its URLs: "?host=/folder" names the folder of the server's socket.
    const QString socketFolder = QUrlQuery(url).queryItemValue(QStringLiteral("host"));
    const QString host = socketFolder.isEmpty() ? url.host() : socketFolder;
    if (host.isEmpty()) {
        *problem = tr("the record's URL %1 names no host").arg(text);
        return false;
    }
    if (database.isEmpty() || database.contains(QLatin1Char('/'))) {
        *problem = tr("the record's URL %1 names no database").arg(text);
        return false;
    }
    target->kind = Postgresql;
    target->user = url.userName();
    target->host = host;
    target->port = url.port(-1);
    target->database = database;
    return true;
}

bool CtRecordTarget::choose(const QString &given, bool turnedOff, bool *on, CtRecordTarget *target,
                            QString *problem)
{
    CtSettings *settings = CtSettings::getInstance();
    const QVariant onSetting = settings->getValue(CtSettings::RecordGroup, CtSettings::RecordOnKey);
    *on = !turnedOff && (!onSetting.isValid() || onSetting.toBool());
    if (!*on) {
        return true;
    }
    const QString url =
        given.isEmpty()
            ? settings->getValue(CtSettings::RecordGroup, CtSettings::RecordUrlKey).toString()
            : given;
    return parse(url, target, problem);
}

QString CtRecordTarget::shown() const
{
    if (kind == SqliteFile) {
        return QDir::toNativeSeparators(sqliteFile);
    }
    QString url = QStringLiteral("postgresql://");
    if (!user.isEmpty()) {
        url += user + QLatin1Char('@');
    }
    const bool socket = host.startsWith(QLatin1Char('/'));
    if (!socket) {
        url += host;
    }
    if (port > 0) {
        url += QLatin1Char(':') + QString::number(port);
    }
    url += QLatin1Char('/') + database;
    return socket ? url + QStringLiteral("?host=") + host : url;
}

QString CtRecordTarget::queueFile() const
{
    const QByteArray name =
        QCryptographicHash::hash(shown().toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
    return PxPaths::getInstance()->getRecordPath() + QStringLiteral("record-queue-") +
           QString::fromLatin1(name) + QStringLiteral(".jsonl");
}
