#pragma once

#include "core/config.h"

#include <QString>

// Names the process after the brand, before the application object exists. Data and cache
// folders, keychain entries and the single-instance socket all follow this id, so two brands
// on one machine never read each other's data.
void useBrandIdentity(const QString &appId = Config::appId());

// The brand's icon inside the app's resources.
[[nodiscard]] QString brandIconPath();
