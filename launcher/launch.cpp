/*
 * Runs the app from a command line. Help, version and --shop are answered from the raw arguments
 * before a QGuiApplication exists. A single-instance check then either hands the launch link to a
 * running instance or lets this one listen and start through AppDelegate. The shop base, passed in
 * or taken from --shop, also names the single-instance socket, so instances aimed at different
 * shops never meet. The exit code is 0 when the app ran or the launch was handed over, 2 for a
 * rejected --shop, and 1 for an unanswering instance or a failed start.
 */
#include "launch.h"

#include "app_delegate.h"
#include "single_instance.h"

#include "core/brand_identity.h"
#include "core/config.h"
#include "core/log.h"
#include "services/http_client.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QQuickStyle>

#include <cstdio>

namespace {
void print(FILE *to, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), to);
}

// The program is installed under the brand's package name; say the name it was started by.
QString programName(const QStringList &arguments)
{
    // With no arguments, the name falls back to the fixed one.
    return arguments.isEmpty() ? QStringLiteral("orvanta") : QFileInfo(arguments.first()).fileName();
}

QString usage(const QString &program)
{
    return QStringLiteral("Usage: %6 [--shop=SITE] [LINK]\n"
                          "%1 (%2) %3, the shopping app of %4\n"
                          "  LINK         opened once the home screen is up: %5://product/15, likewise\n"
                          "               product_cat/ID, page/ID and post/ID; %5://search opens the search\n"
                          "  --shop=SITE  a shop on this machine instead, e.g. a demo shop: http://127.0.0.1:8781\n"
                          "  --version    print the name and version\n"
                          "Log requests and start-up steps: QT_LOGGING_RULES=\"orvanta.*.debug=true\"\n")
        .arg(Config::appNameEn(), Config::appNameFa(), Config::appVersion(), Config::serverBase(), Config::urlScheme(),
             program);
}
} // namespace

int runLauncher(int argc, char *argv[], const QString &shopBase)
{
    // Answered before anything needs a display or a session.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    const QVariantMap given = launchOptionsFrom(arguments);
    // "-h" is checked on its own because launchOptionsFrom turns only "--" arguments into entries.
    if (given.contains(QStringLiteral("help")) || arguments.contains(QLatin1String("-h"))) {
        print(stdout, usage(programName(arguments)));
        return 0;
    }
    if (given.contains(QStringLiteral("version"))) {
        print(stdout, QStringLiteral("%1 %2\n").arg(Config::appNameEn(), Config::appVersion()));
        return 0;
    }
    QString shop = shopBase;
    // A shopBase given by the caller takes precedence, and --shop is then not read.
    if (shop.isEmpty() && given.contains(QStringLiteral("shop"))) {
        shop = shopApiOf(given.value(QStringLiteral("shop")).toString());
        if (shop.isEmpty()) {
            print(stderr, programName(arguments) + QStringLiteral(": --shop takes a shop on this machine, such as http://127.0.0.1:8781\n"));
            return 2;
        }
    }

    useBrandIdentity();
    QGuiApplication application(argc, argv);
    QGuiApplication::setWindowIcon(QIcon(brandIconPath()));
    QQuickStyle::setStyle(QStringLiteral("Material"));

    // The options passed on come from the application's own argument list, not from the raw argv
    // list above.
    const QVariantMap options = launchOptionsFrom(QGuiApplication::arguments());
    SingleInstance instance(SingleInstance::socketPath(shop.isEmpty() ? HttpClient::defaultBase() : shop));
    switch (instance.handOver(launchLink(options))) {
    case SingleInstance::HandedOver:
        qCInfo(lcStartup) << "handed over to the running app";
        return 0;
    case SingleInstance::NoAnswer:
        qCWarning(lcStartup) << "another instance runs but did not answer; not starting a second one";
        return 1;
    case SingleInstance::NoneRunning:
        break;
    }

    AppDelegate delegate;
    delegate.setShopBase(shop);
    // Listening before the engine starts: a launch during start-up finds this one already.
    if (!instance.listen([&delegate](const QUrl &link) { delegate.openLink(link); })) {
        qCWarning(lcStartup) << "later launches cannot reach this one";
    }
    // Empty options are passed as null.
    if (!delegate.didFinishLaunchingWithOptions(application, options.isEmpty() ? nullptr : &options)) {
        return 1;
    }
    QGuiApplication::exec();
    return 0;
}
