#include "PxMultiLanguage.h"

#include <QCoreApplication>
#include <QDebug>
#include <QTranslator>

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
