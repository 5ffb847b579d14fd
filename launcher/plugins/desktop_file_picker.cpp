/*
 * Picks a file by emitting a request to the shell, then suspending until the bridge's filePicked
 * signal delivers the path.
 */
#include "desktop_file_picker.h"

#include "platform/platform_bridge.h"

#include <QCoroSignal>

QCoro::Task<QString> DesktopFilePicker::pick(QStringList extensions)
{
    auto *bridge = PlatformBridge::instance();
    Q_EMIT bridge->filePickRequested(extensions);
    const auto path = co_await qCoro(bridge, &PlatformBridge::filePicked);
    co_return path;
}
