/*
 * Starts the app as its launcher does, optionally against another API base. When the navigator
 * first replaces the screen with Home, it waits 1.5 s, opens the requested screen, runs
 * measureIdle on the main window and exits with 0. If Home does not show within a minute, it exits
 * with 1. Any --screen value other than categories, listing or product stays on the home screen.
 */
#include "idle_meter.h"

#include "controllers/home_controller.h"
#include "root/app_root.h"
#include "root/app_start.h"
#include "core/brand_identity.h"
#include "core/navigator.h"
#include "plugin_registry.h"
#include "models/link_target.h"
#include "services/http_client.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>

// idle_probe --api=<url> --screen=<home|categories|listing|product> [settle s] [seconds]
//
// The app as the launcher starts it; once the home screen is up it opens the named screen,
// leaves it alone and measures.
int main(int argc, char *argv[])
{
    useBrandIdentity();
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));

    QString api;
    QString screen = QStringLiteral("home");
    QStringList rest;
    for (const QString &arg : QGuiApplication::arguments().mid(1)) {
        if (arg.startsWith(QLatin1String("--api="))) {
            // mid(6) drops the six characters of "--api="; an empty value falls back to the
            // default client below.
            api = arg.mid(6);
        } else if (arg.startsWith(QLatin1String("--screen="))) {
            screen = arg.mid(9);
        } else {
            // Other arguments are positional: the first gives the settle seconds and the second
            // the measured seconds.
            rest << arg;
        }
    }
    PluginRegistry registry;
    for (const auto &plugin : desktopPlugins()) {
        plugin.registerWith(registry.registrarFor(plugin.key));
    }
    // Held in main's scope, so the client outlives the event loop.
    const auto client = api.isEmpty() ? orvanta::makeClient() : orvanta::makeClient(api);

    AppRoot root;
    QQmlApplicationEngine engine;
    if (!orvanta::start(engine, root)) {
        return 1;
    }
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, &app, [] {
        std::fprintf(stderr, "the home screen did not open\n");
        QCoreApplication::exit(1);
    });
    giveUp.start(60000);
    QObject::connect(Navigator::instance(), &Navigator::replaced, &app, [&](Screen shown) {
        if (shown != Screen::Home) {
            return;
        }
        giveUp.stop();
        // Let the home screen's own start settle before moving on.
        QTimer::singleShot(1500, &app, [&] {
            if (screen == QLatin1String("categories")) {
                root.home().setTab(HomeController::Tab::Categories);
            } else if (screen == QLatin1String("listing")) {
                Links::openCategory(QStringLiteral("10"));
            } else if (screen == QLatin1String("product")) {
                Links::openProduct(QStringLiteral("101"));
            }
            // measureIdle waits in nested event loops, so the window keeps drawing while it
            // measures; the defaults are 4 s of settling and 10 s measured.
            measureIdle(*window, rest.value(0, QStringLiteral("4")).toDouble(), rest.value(1, QStringLiteral("10")).toDouble());
            QCoreApplication::exit(0);
        });
    });
    return QGuiApplication::exec();
}
