/*
 * Interface that reports the installed app's version as text.
 */
#pragma once

#include <QString>

class PackageInfo
{
public:
    virtual ~PackageInfo() = default;
    [[nodiscard]] virtual QString version() const = 0;
};
