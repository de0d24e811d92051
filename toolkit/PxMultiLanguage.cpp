#include "PxMultiLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "PxLogCategories.h"

namespace {
const char *const ChineseCode = "zh";
const char *const EnglishCode = "en";

// Where Qt's own translations are installed; Qt 6 renamed the call.
QString qtTranslationsPath()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#else
    return QLibraryInfo::location(QLibraryInfo::TranslationsPath);
#endif
}
} // namespace

PxMultiLanguage::PxMultiLanguage()
    : m_translator(new QTranslator(this)), m_qtTranslator(new QTranslator(this))
{
}

PxMultiLanguage *PxMultiLanguage::getInstance()
{
    static PxMultiLanguage *instance = new PxMultiLanguage();
    return instance;
}

void PxMultiLanguage::setLanguage(int language)
{
    const QString file = language == English ? QStringLiteral(":/Language/English.qm")
                                             : QStringLiteral(":/Language/Chinese.qm");
    qCDebug(lcToolkit) << Q_FUNC_INFO << "loading" << file;
    // A translator that fails to load translates nothing: the source texts show.
    if (!m_translator->load(file, QString(), QString(), QString())) {
        qCWarning(lcToolkit) << Q_FUNC_INFO << "cannot load" << file;
    }
    // Installing again is what posts the language change, also for the translator
    // that is installed already.
    QCoreApplication::installTranslator(m_translator);
    installQtTranslation(language);
}

// Qt's own dialogs and buttons (the file dialogs, the message boxes' buttons) follow the
// interface: in Chinese with Qt's translation where it is installed (qttranslations5-l10n or
// qt6-translations-l10n), in English without.
void PxMultiLanguage::installQtTranslation(int language)
{
    QCoreApplication::removeTranslator(m_qtTranslator);
    if (language == English) {
        return;
    }
    if (m_qtTranslator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"),
                             QStringLiteral("_"), qtTranslationsPath())) {
        QCoreApplication::installTranslator(m_qtTranslator);
    } else {
        qCDebug(lcToolkit) << Q_FUNC_INFO << "no Chinese translation of Qt's own texts";
    }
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
