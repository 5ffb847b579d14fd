#include "idle_meter.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>

// The yardstick: a window of the app's size whose only change is a clock turning once a second.
int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(R"(
import QtQuick
Window {
    width: 400; height: 820; visible: true; color: "white"
    Text {
        id: clock
        anchors.centerIn: parent
        font.pixelSize: 32
        text: new Date().toLocaleTimeString()
    }
    Timer {
        interval: 1000; repeat: true; running: true
        onTriggered: clock.text = new Date().toLocaleTimeString()
    }
})");
    if (engine.rootObjects().isEmpty()) {
        return 1;
    }
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    const QStringList args = QGuiApplication::arguments();
    measureIdle(*window, args.value(1, QStringLiteral("3")).toDouble(), args.value(2, QStringLiteral("10")).toDouble());
    return 0;
}
