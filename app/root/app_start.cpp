/*
 * Builds the request client for the run and brings the app up in order: attach the root, lock
 * portrait, load fonts, prepare the engine, then load the shell, logging timings under the
 * start-up category.
 */
#include "root/app_start.h"

#include "core/app_entry.h"
#include "core/log.h"
#include "core/network_factory.h"
#include "platform/platform.h"
#include "root/app_root.h"
#include "services/http_client.h"

#include <QElapsedTimer>
#include <QQmlApplicationEngine>

namespace orvanta {

std::unique_ptr<HttpClient> makeClient(const QString &base)
{
    auto client = std::make_unique<HttpClient>(NetworkFactory::requestManager(), base);
    client->install();
    qCDebug(lcStartup).noquote() << "request client for" << base;
    return client;
}

std::unique_ptr<HttpClient> makeClient()
{
    return makeClient(HttpClient::defaultBase());
}

bool start(QQmlApplicationEngine &engine, AppRoot &root)
{
    QElapsedTimer clock;
    clock.start();
    // This comes before the load, so the singletons the shell creates are this root's objects.
    root.attach(engine);
    Platform::systemChrome().lockPortrait();
    loadFonts();
    qCDebug(lcStartup) << "fonts ready in" << clock.elapsed() << "ms";
    prepareEngine(engine);
    engine.load(QUrl(QStringLiteral("qrc:/Orvanta/qml/Main.qml")));
    if (engine.rootObjects().isEmpty()) {
        qCWarning(lcStartup) << "the shell did not load";
        return false;
    }
    // The clock is never restarted, so this time includes the fonts.
    qCDebug(lcStartup) << "shell loaded in" << clock.elapsed() << "ms";
    return true;
}

} // namespace orvanta
