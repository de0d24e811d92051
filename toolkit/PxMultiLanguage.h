#ifndef PXMULTILANGUAGE_H
#define PXMULTILANGUAGE_H

#include <QObject>

class QTranslator;

// Owns the application's one translator and loads the Chinese or the English
// texts into it; installing it retranslates every widget.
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

private:
    PxMultiLanguage();

    QTranslator *m_translator;
};

#endif // PXMULTILANGUAGE_H
