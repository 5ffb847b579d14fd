#pragma once

#include "plugin_registry.h"

#include <QQmlApplicationEngine>
#include <QVariantMap>
#include <memory>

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

private:
    void registerPlugins();
    bool baseDidFinishLaunching(QGuiApplication &application, const QVariantMap &options);

    QVariantMap m_launchOptions;
    // Outlives the engine: screens closing with it may still have requests to end.
    std::unique_ptr<HttpClient> m_client;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
};

// Command-line arguments as launch options: "--key=value" and "--flag" become entries.
[[nodiscard]] QVariantMap launchOptionsFrom(const QStringList &arguments);
