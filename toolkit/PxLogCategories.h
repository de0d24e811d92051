#ifndef PXLOGCATEGORIES_H
#define PXLOGCATEGORIES_H

#include <QLoggingCategory>

// The debug traces of the tool, one category for each area. They are off unless Qt's logging
// rules turn them on, for example QT_LOGGING_RULES="rx3xx.link.debug=true" for the link or
// "rx3xx.*.debug=true" for all of them.
Q_DECLARE_LOGGING_CATEGORY(lcApp)
Q_DECLARE_LOGGING_CATEGORY(lcLink)
Q_DECLARE_LOGGING_CATEGORY(lcModel)
Q_DECLARE_LOGGING_CATEGORY(lcPages)
Q_DECLARE_LOGGING_CATEGORY(lcToolkit)

#endif // PXLOGCATEGORIES_H
