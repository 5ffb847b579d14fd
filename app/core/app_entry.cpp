#include "core/app_entry.h"

#include "controllers/bindings.h"
#include "core/icon_provider.h"
#include "core/log.h"
#include "core/network_factory.h"
#include "platform/platform.h"
#include "services/http_client.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QQmlApplicationEngine>
#include <QQmlEngine>

namespace orvanta {

void loadFonts()
{
    static bool loaded = false;
    if (loaded) {
        return;
    }
    loaded = true;
    const QDir dir(QStringLiteral(":/Orvanta/fonts"));
    for (const QString &file : dir.entryList({QStringLiteral("*.woff")})) {
        QFontDatabase::addApplicationFont(dir.filePath(file));
    }
    // The shop names its Persian face "IranSans"; Vazirmatn stands in for it.
    QFont::insertSubstitution(QStringLiteral("IranSans"), QStringLiteral("Vazirmatn"));
}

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

void prepareEngine(QQmlEngine &engine)
{
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.addImageProvider(QStringLiteral("icon"), new IconProvider);
    engine.setNetworkAccessManagerFactory(new NetworkFactory);
}

bool start(QQmlApplicationEngine &engine)
{
    QElapsedTimer clock;
    clock.start();
    ZentaroBindings::dependencies();
    Platform::systemChrome().lockPortrait();
    loadFonts();
    qCDebug(lcStartup) << "fonts and bindings ready in" << clock.elapsed() << "ms";
    prepareEngine(engine);
    engine.load(QUrl(QStringLiteral("qrc:/Orvanta/qml/Main.qml")));
    if (engine.rootObjects().isEmpty()) {
        qCWarning(lcStartup) << "the shell did not load";
        return false;
    }
    qCDebug(lcStartup) << "shell loaded in" << clock.elapsed() << "ms";
    return true;
}

} // namespace orvanta
