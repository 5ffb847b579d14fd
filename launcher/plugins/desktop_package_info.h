#pragma once

#include "core/config.h"
#include "platform/package_info.h"

// The installed version is the one this build was made as.
class DesktopPackageInfo : public PackageInfo
{
public:
    QString version() const override { return Config::appVersion(); }
};
