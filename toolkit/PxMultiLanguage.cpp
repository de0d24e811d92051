#include "PxMultiLanguage.h"

#include <QCoreApplication>
#include <QDebug>
#include <QTranslator>

namespace {
const char *const ChineseCode = "zh";
const char *const EnglishCode = "en";
} // namespace

PxMultiLanguage::PxMultiLanguage() : m_translator(new QTranslator(this)) {}

PxMultiLanguage *PxMultiLanguage::getInstance()
{
    static PxMultiLanguage *instance = new PxMultiLanguage();
    return instance;
}

void PxMultiLanguage::setLanguage(int language)
{
    const QString file = language == English ? QStringLiteral(":/Language/English.qm")
                                             : QStringLiteral(":/Language/Chinese.qm");
    qDebug() << Q_FUNC_INFO << "loading" << file;
    // A translator that fails to load translates nothing: the source texts show.
    m_translator->load(file, QString(), QString(), QString());
    // Installing again is what posts the language change, also for the translator
    // that is installed already.
    QCoreApplication::installTranslator(m_translator);
}

QString PxMultiLanguage::languageCode(int language)
{
    return QString::fromLatin1(language == English ? EnglishCode : ChineseCode);
}

int PxMultiLanguage::languageOfCode(const QString &code)
{
    if (code == QLatin1String(ChineseCode)) {
        return Chinese;
    }
    return code == QLatin1String(EnglishCode) ? English : -1;
}
