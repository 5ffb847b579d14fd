/*
 * Gives QML one bridge, made on first use and never deleted.
 */
#include "platform/platform_bridge.h"

#include "core/qml_singleton.h"

PlatformBridge *PlatformBridge::instance()
{
    static PlatformBridge *bridge = new PlatformBridge;
    return bridge;
}

PlatformBridge *PlatformBridge::create(QQmlEngine *, QJSEngine *)
{
    return qmlSingleton(instance());
}
