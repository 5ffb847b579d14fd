#pragma once

#include <QNetworkAccessManager>
#include <QQmlNetworkAccessManagerFactory>

#include <memory>

// Every network access manager of the app: the one the request client keeps for the whole
// run, and each engine's manager for pictures, with a shared disk cache. Both let nothing but
// http(s) out and follow no redirect to a less safe address.
class NetworkFactory : public QQmlNetworkAccessManagerFactory
{
public:
    // For QML pictures: cached on disk, redirects to an address as safe as the first followed.
    QNetworkAccessManager *create(QObject *parent) override;

    // For the request client: no cache, and no redirect followed at all, because a redirected
    // POST would silently become another request (a 3xx is read as a failure).
    [[nodiscard]] static std::unique_ptr<QNetworkAccessManager> requestManager();

    // While the app shows the shop as last seen, pictures come from the disk cache whenever it
    // has them, however old, and go to the network only when it does not.
    static void setPicturesFromCache(bool on);
    [[nodiscard]] static bool picturesFromCache();
};
