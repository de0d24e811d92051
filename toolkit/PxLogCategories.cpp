#include "PxLogCategories.h"

// Information and warnings are shown as before; only the debug traces start off.
Q_LOGGING_CATEGORY(lcApp, "rx3xx.app", QtInfoMsg)
Q_LOGGING_CATEGORY(lcLink, "rx3xx.link", QtInfoMsg)
Q_LOGGING_CATEGORY(lcModel, "rx3xx.model", QtInfoMsg)
Q_LOGGING_CATEGORY(lcPages, "rx3xx.pages", QtInfoMsg)
Q_LOGGING_CATEGORY(lcToolkit, "rx3xx.toolkit", QtInfoMsg)
