#include "app_delegate.h"

#include "core/app_entry.h"
#include "core/log.h"
#include "services/http_client.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>

AppDelegate::AppDelegate() = default;
AppDelegate::~AppDelegate() = default;

bool AppDelegate::didFinishLaunchingWithOptions(QGuiApplication &application, const QVariantMap *launchOptions)
{
    m_launchOptions = launchOptions ? *launchOptions : QVariantMap();
    registerPlugins();
    return baseDidFinishLaunching(application, m_launchOptions);
}

void AppDelegate::registerPlugins()
{
    for (const auto &plugin : desktopPlugins()) {
        plugin.registerWith(registrarFor(plugin.key));
    }
    qCDebug(lcStartup).noquote() << "platform services:" << registered().join(QLatin1String(", "));
}

bool AppDelegate::baseDidFinishLaunching(QGuiApplication &, const QVariantMap &)
{
    m_client = orvanta::makeClient();
    m_engine = std::make_unique<QQmlApplicationEngine>();
    return orvanta::start(*m_engine);
}

QVariantMap launchOptionsFrom(const QStringList &arguments)
{
    QVariantMap options;
    for (const QString &arg : arguments.mid(1)) {
        if (!arg.startsWith(QLatin1String("--"))) {
            continue;
        }
        const qsizetype eq = arg.indexOf(QLatin1Char('='));
        if (eq < 0) {
            options.insert(arg.mid(2), true);
        } else {
            options.insert(arg.mid(2, eq - 2), arg.mid(eq + 1));
        }
    }
    return options;
}
