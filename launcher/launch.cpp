#include "launch.h"

#include "app_delegate.h"
#include "single_instance.h"

#include "core/brand_identity.h"
#include "core/log.h"
#include "services/http_client.h"

#include <QGuiApplication>
#include <QIcon>
#include <QQuickStyle>

int runLauncher(int argc, char *argv[], const QString &shopBase)
{
    useBrandIdentity();
    QGuiApplication application(argc, argv);
    QGuiApplication::setWindowIcon(QIcon(brandIconPath()));
    QQuickStyle::setStyle(QStringLiteral("Material"));

    const QVariantMap options = launchOptionsFrom(QGuiApplication::arguments());
    SingleInstance instance(SingleInstance::socketPath(shopBase.isEmpty() ? HttpClient::defaultBase() : shopBase));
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
    delegate.setShopBase(shopBase);
    // Listening before the engine starts: a launch during start-up finds this one already.
    if (!instance.listen([&delegate](const QUrl &link) { delegate.openLink(link); })) {
        qCWarning(lcStartup) << "later launches cannot reach this one";
    }
    if (!delegate.didFinishLaunchingWithOptions(application, options.isEmpty() ? nullptr : &options)) {
        return 1;
    }
    QGuiApplication::exec();
    return 0;
}
