#pragma once

#include "plugin_registry.h"

#include <QQmlApplicationEngine>
#include <QUrl>
#include <QVariantMap>
#include <memory>

class AppRoot;
class HttpClient;
class QGuiApplication;

// Owns the start: takes the launch options, registers the plug-ins, then starts the engine
// that loads the app.
class AppDelegate : public PluginRegistry
{
public:
    AppDelegate();
    ~AppDelegate();

    bool didFinishLaunchingWithOptions(QGuiApplication &application, const QVariantMap *launchOptions);

    [[nodiscard]] const QVariantMap &launchOptions() const { return m_launchOptions; }

    // A later launch's link: the window comes to the front and the link opens.
    void openLink(const QUrl &link);

    // The shop to talk to instead of the built-in one; for test programs only, before launch.
    void setShopBase(const QString &base) { m_shopBase = base; }

private:
    void registerPlugins();
    bool baseDidFinishLaunching(QGuiApplication &application, const QVariantMap &options);

    QVariantMap m_launchOptions;
    QString m_shopBase;
    // Outlives the engine: screens closing with it may still have requests to end.
    std::unique_ptr<HttpClient> m_client;
    // Outlives the engine too: its objects are the views' singletons.
    std::unique_ptr<AppRoot> m_root;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
};

// Command-line arguments as launch options: "--key=value" and "--flag" become entries, and the
// first address ("orvanta URL") the entry "url".
[[nodiscard]] QVariantMap launchOptionsFrom(const QStringList &arguments);

// The link a launch asks to open: "url", or "deep-link"; empty when there is none.
[[nodiscard]] QUrl launchLink(const QVariantMap &options);

// The API base of "--shop=<site>": a shop on this machine only (scheme, loopback host and port),
// so a command line can point the app at a demo shop but never send its key or a shopper's
// token elsewhere. Empty when the site is not such an address.
[[nodiscard]] QString shopApiOf(const QString &site);
