/*
 * Names the process after the app id and gives the path of the brand icon inside the resources.
 */
#include "core/brand_identity.h"

#include <QGuiApplication>

void useBrandIdentity(const QString &appId)
{
    // No organisation: the folders are ~/.local/share/<id>, not <organisation>/<name>.
    QCoreApplication::setOrganizationName({});
    QCoreApplication::setOrganizationDomain({});
    // With the organisation empty, Qt's standard data and cache folders end in this id alone.
    QCoreApplication::setApplicationName(appId);
    QGuiApplication::setDesktopFileName(appId);
}

QString brandIconPath()
{
    return QStringLiteral(":/Orvanta/brand/icon.svg");
}
