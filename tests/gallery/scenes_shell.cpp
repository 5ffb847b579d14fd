#include "gallery.h"

#include "core/helpers.h"
#include "platform/platform_bridge.h"

static GalleryScenes shell{
    {.name = QStringLiteral("shell-splash"), .screen = QStringLiteral("SplashScreen")},
    {.name = QStringLiteral("snack-error"),
     .screen = QStringLiteral("SplashScreen"),
     .act = [](QQuickWindow &) { errorSnack(word(QStringLiteral("alert_error_connect"))); }},
    {.name = QStringLiteral("snack-internet"),
     .screen = QStringLiteral("SplashScreen"),
     .act = [](QQuickWindow &) { errorSnackInternet(); }},
    {.name = QStringLiteral("snack-success"),
     .screen = QStringLiteral("SplashScreen"),
     .act = [](QQuickWindow &) { successSnack(word(QStringLiteral("continue"))); }},
    {.name = QStringLiteral("shell-share-sheet"),
     .screen = QStringLiteral("SplashScreen"),
     .act = [](QQuickWindow &) { Q_EMIT PlatformBridge::instance()->shareRequested(QStringLiteral("https://shop.example/p/42")); }},
    {.name = QStringLiteral("shell-file-pick"),
     .screen = QStringLiteral("SplashScreen"),
     .act = [](QQuickWindow &) { Q_EMIT PlatformBridge::instance()->filePickRequested({QStringLiteral("jpg"), QStringLiteral("png")}); }},
};
