/*
 * Registers scenes on the splash screen that raise an error, an internet error and a success
 * snack, and that emit the platform bridge's share and file-pick signals with sample arguments, so
 * the shell's notices and sheets can be pictured.
 */
#include "gallery.h"

#include "core/helpers.h"
#include "platform/platform_bridge.h"

// Each act runs on the open window; the snack texts come through word, so they follow the loaded
// words.
static GalleryScenes shell{
    {.name = QStringLiteral("shell-splash"), .screen = Screen::Splash},
    {.name = QStringLiteral("snack-error"),
     .screen = Screen::Splash,
     .act = [](QQuickWindow &) { errorSnack(word(QStringLiteral("alert_error_connect"))); }},
    {.name = QStringLiteral("snack-internet"),
     .screen = Screen::Splash,
     .act = [](QQuickWindow &) { errorSnackInternet(); }},
    {.name = QStringLiteral("snack-success"),
     .screen = Screen::Splash,
     .act = [](QQuickWindow &) { successSnack(word(QStringLiteral("continue"))); }},
    {.name = QStringLiteral("shell-share-sheet"),
     .screen = Screen::Splash,
     .act = [](QQuickWindow &) { Q_EMIT PlatformBridge::instance()->shareRequested(QStringLiteral("https://shop.example/p/42")); }},
    {.name = QStringLiteral("shell-file-pick"),
     .screen = Screen::Splash,
     .act = [](QQuickWindow &) { Q_EMIT PlatformBridge::instance()->filePickRequested({QStringLiteral("jpg"), QStringLiteral("png")}); }},
};
