#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// The platform operations views call directly.
class PlatformServices : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    Q_INVOKABLE [[nodiscard]] static bool canOpen(const QUrl &url);
    // Opens outside the app; refused for local schemes.
    Q_INVOKABLE static bool openUrl(const QUrl &url, bool externalApplication = false);
    Q_INVOKABLE static void share(const QString &text);
    Q_INVOKABLE [[nodiscard]] static bool webViewAvailable();
    Q_INVOKABLE [[nodiscard]] static QString packageVersion();
    Q_INVOKABLE static void quit();
    Q_INVOKABLE static void copyToClipboard(const QString &text);
};
