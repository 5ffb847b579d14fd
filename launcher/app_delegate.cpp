/*
 * Turns a launch into a running engine. didFinishLaunchingWithOptions stores the options,
 * registers each desktop plug-in under its key, then makes the HTTP client, the AppRoot and the
 * engine in that order, starts the app and opens any launch link. openLink serves later launches.
 * The free functions read launch options from a command line, pick the link out of them, and turn
 * a --shop site into an API base only for loopback hosts.
 */
#include "app_delegate.h"

#include "core/config.h"
#include "core/helpers.h"
#include "core/log.h"
#include "root/app_root.h"
#include "root/app_start.h"
#include "screens/home/incoming_links.h"
#include "services/http_client.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QWindow>

AppDelegate::AppDelegate() = default;
AppDelegate::~AppDelegate() = default;

bool AppDelegate::didFinishLaunchingWithOptions(QGuiApplication &application, const QVariantMap *launchOptions)
{
    // Null options become an empty map, so launchLink then finds no link.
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

bool AppDelegate::baseDidFinishLaunching(QGuiApplication &, const QVariantMap &options)
{
    // m_shopBase must be set through setShopBase before this call. Empty means the built-in shop.
    m_client = m_shopBase.isEmpty() ? orvanta::makeClient() : orvanta::makeClient(m_shopBase);
    m_root = std::make_unique<AppRoot>();
    m_engine = std::make_unique<QQmlApplicationEngine>();
    if (!orvanta::start(*m_engine, *m_root)) {
        return false;
    }
    const QUrl link = launchLink(options);
    if (!link.isEmpty()) {
        // The link is opened only after the engine has started.
        m_root->links().open(link);
    }
    return true;
}

void AppDelegate::openLink(const QUrl &link)
{
    // Before launch there is no engine or root, so both steps are skipped.
    if (m_engine) {
        for (QObject *root : m_engine->rootObjects()) {
            if (auto *window = qobject_cast<QWindow *>(root)) {
                window->show();
                window->raise();
                window->requestActivate();
            }
        }
    }
    if (!link.isEmpty() && m_root) {
        m_root->links().open(link);
    }
}

QUrl launchLink(const QVariantMap &options)
{
    // "url" wins, and "deep-link" is used only when "url" is absent. A non-QUrl value is parsed
    // strictly, and a missing one gives an empty QUrl.
    const QVariant link = options.value(QStringLiteral("url"), options.value(QStringLiteral("deep-link")));
    return link.typeId() == QMetaType::QUrl ? link.toUrl() : QUrl(link.toString(), QUrl::StrictMode);
}

QVariantMap launchOptionsFrom(const QStringList &arguments)
{
    QVariantMap options;
    // argv[0] is skipped. Only the first valid address that has a scheme becomes "url". "--flag"
    // maps to true, and "--k=a=b" splits at the first '=' into "k" and "a=b".
    for (const QString &arg : arguments.mid(1)) {
        if (!arg.startsWith(QLatin1String("--"))) {
            // "orvanta URL", as a browser or the desktop starts it for a link.
            const QUrl url(arg, QUrl::StrictMode);
            if (!options.contains(QStringLiteral("url")) && url.isValid() && !url.scheme().isEmpty()) {
                options.insert(QStringLiteral("url"), url);
            }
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

QString shopApiOf(const QString &site)
{
    const QUrl url(site, QUrl::StrictMode);
    const bool bare = url.path().isEmpty() || url.path() == QLatin1String("/");
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))
        || !isLoopbackHost(url.host()) || !bare || url.hasQuery() || url.hasFragment() || !url.userInfo().isEmpty()) {
        return {};
    }
    // The API lies at the same path below any shop's site as below the brand's own.
    const QString apiPath = Config::basicApi().mid(Config::serverBase().size());
    return url.adjusted(QUrl::RemovePath).toString() + apiPath;
}
