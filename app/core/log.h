#pragma once

#include <QLoggingCategory>

// Categories a field report is read by ("QT_LOGGING_RULES=orvanta.*=true"). Lines carry
// paths, status codes and timings, never a field value: no token, code, password or key.
Q_DECLARE_LOGGING_CATEGORY(lcNetwork)
Q_DECLARE_LOGGING_CATEGORY(lcStartup)
