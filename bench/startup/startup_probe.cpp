/*
 * Starts the app as the launcher does, registering the plug-ins, then making the client, then
 * starting the engine, and prints the first-frame report only for a frame swapped after the
 * navigator has replaced the screen with Home. Frames before that are ignored.
 */
#include "probe_report.h"

#include "root/app_root.h"
#include "root/app_start.h"
#include "core/brand_identity.h"
#include "core/navigator.h"
#include "platform/platform.h"
#include "plugin_registry.h"
#include "services/http_client.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>

// The app as the launcher starts it, pointed at the API base given as "--api=<url>", reporting
// the first frame that holds the home screen.
int main(int argc, char *argv[])
{
    useBrandIdentity();
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));

    QString api;
    for (const QString &arg : QGuiApplication::arguments()) {
        if (arg.startsWith(QLatin1String("--api="))) {
            api = arg.mid(6);
        }
    }
    PluginRegistry registry;
    for (const auto &plugin : desktopPlugins()) {
        plugin.registerWith(registry.registrarFor(plugin.key));
    }
    // `client` lives until main returns. Without --api it uses the default base.
    const auto client = api.isEmpty() ? orvanta::makeClient() : orvanta::makeClient(api);

    bool homeShown = false;
    QObject::connect(Navigator::instance(), &Navigator::replaced, &app,
                     [&](Screen screen) { homeShown = homeShown || screen == Screen::Home; });
    AppRoot root;
    QQmlApplicationEngine engine;
    if (!orvanta::start(engine, root)) {
        return 1;
    }
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [&] {
        if (homeShown) {
            reportFirstFrame();
            QCoreApplication::exit(0);
        }
    });
    return QGuiApplication::exec();
}
