/*
 * Shares text by asking the shell through a bridge signal.
 */
#include "desktop_share_sheet.h"

#include "platform/platform_bridge.h"

void DesktopShareSheet::share(const QString &text)
{
    Q_EMIT PlatformBridge::instance()->shareRequested(text);
}
