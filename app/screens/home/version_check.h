#pragma once

#include "core/json.h"

#include <QString>

// Whether the shop announces a newer app: the first three characters of the built-in
// version ("1.4.0" → 1.4) against `app_ver` read as a decimal number, so 1.10 counts as
// 1.1. A missing or non-numeric `app_ver` announces nothing.
[[nodiscard]] bool isNewerVersion(const QString &builtIn, const Json &appVer);
