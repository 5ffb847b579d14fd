/*
 * Interface for opening addresses: canOpen tests an address, open tries it in the chosen mode.
 */
#pragma once

#include <QUrl>

class UrlLauncher
{
public:
    enum class Mode { Browser, ExternalApplication };
    virtual ~UrlLauncher() = default;
    [[nodiscard]] virtual bool canOpen(const QUrl &url) const = 0;
    virtual bool open(const QUrl &url, Mode mode) = 0;
};
