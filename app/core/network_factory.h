#pragma once

#include <QQmlNetworkAccessManagerFactory>

// Every engine's network access: a shared disk cache for server pictures, and nothing but
// http(s) leaves through it.
class NetworkFactory : public QQmlNetworkAccessManagerFactory
{
public:
    QNetworkAccessManager *create(QObject *parent) override;
};
