#include "desktop_url_launcher.h"

#include "platform/url_policy.h"

#include <QDesktopServices>

bool DesktopUrlLauncher::canOpen(const QUrl &url) const
{
    return isOpenableOutside(url);
}

bool DesktopUrlLauncher::open(const QUrl &url, Mode)
{
    // The desktop has one way out for both modes: the system's handler for the scheme.
    return isOpenableOutside(url) && QDesktopServices::openUrl(url);
}
