#include "CtFileMode.h"

#include <QFileInfo>

#include "CtParameterDocument.h"
#include "CtShownValues.h"

CtFileMode::CtFileMode(QObject *parent) : QObject(parent) {}

CtFileMode::~CtFileMode()
{
    CtShownValues::getInstance()->show(nullptr);
}

// The new file is shown before the old one goes, so that the pages never show the unit
// between the two.
bool CtFileMode::open(const QString &fileName, QString *problem)
{
    auto document = std::make_unique<CtParameterDocument>();
    if (!document->open(fileName, problem)) {
        return false;
    }
    CtShownValues::getInstance()->show(document->values());
    m_document = std::move(document);
    emit sigShownChanged();
    return true;
}

void CtFileMode::close()
{
    showUnit();
    m_document.reset();
    emit sigShownChanged();
}

bool CtFileMode::hasUnsavedEdits() const
{
    return m_document != nullptr && m_document->isModified();
}

bool CtFileMode::isShown() const
{
    return m_document != nullptr && CtShownValues::getInstance()->values() == m_document->values();
}

void CtFileMode::showFile()
{
    if (m_document != nullptr && !isShown()) {
        CtShownValues::getInstance()->show(m_document->values());
        emit sigShownChanged();
    }
}

void CtFileMode::showUnit()
{
    if (isShown()) {
        CtShownValues::getInstance()->show(nullptr);
        emit sigShownChanged();
    }
}

QString CtFileMode::title() const
{
    if (m_document == nullptr) {
        return QString();
    }
    return QStringLiteral("%1 - %2").arg(m_document->values()->deviceType(),
                                         QFileInfo(m_document->fileName()).fileName());
}
