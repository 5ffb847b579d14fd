#include "app_delegate.h"

#include <QGuiApplication>
#include <QQuickStyle>

int main(int argc, char *argv[])
{
    QGuiApplication::setApplicationName(QStringLiteral("Orvanta"));
    QGuiApplication::setOrganizationName(QStringLiteral("Orvanta"));
    QGuiApplication application(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));

    AppDelegate delegate;
    const QVariantMap options = launchOptionsFrom(QGuiApplication::arguments());
    if (!delegate.didFinishLaunchingWithOptions(application, options.isEmpty() ? nullptr : &options)) {
        return 1;
    }
    QGuiApplication::exec();
    return 0;
}
