#ifndef PXMULTILANGUAGE_H
#define PXMULTILANGUAGE_H

#include <QObject>
#include <QString>

class QTranslator;

// Owns the application's translator and loads the Chinese or the English texts into it;
// installing it retranslates every widget. A second translator carries Qt's own texts.
class PxMultiLanguage : public QObject
{
    Q_OBJECT
public:
    enum Language
    {
        Chinese = 0,
        English = 1,
    };

    static PxMultiLanguage *getInstance();

    // Any number other than English selects the Chinese texts.
    void setLanguage(int language);

    // The short name of a language on the command line and in the settings: "zh" or "en".
    static QString languageCode(int language);
    // The language of a short name; -1 for a name that stands for none.
    static int languageOfCode(const QString &code);

private:
    PxMultiLanguage();
    void installQtTranslation(int language);

    QTranslator *m_translator;
    QTranslator *m_qtTranslator;
};

#endif // PXMULTILANGUAGE_H
