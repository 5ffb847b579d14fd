#include "core/network_factory.h"

#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QStandardPaths>

namespace {
class WebOnlyAccessManager : public QNetworkAccessManager
{
public:
    explicit WebOnlyAccessManager(QNetworkRequest::RedirectPolicy redirects, QObject *parent = nullptr)
        : QNetworkAccessManager(parent)
    {
        setRedirectPolicy(redirects);
    }

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request, QIODevice *data) override
    {
        const QString scheme = request.url().scheme();
        if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
            // Qt Quick asks for every picture with HTTP pipelining allowed. Servers that do not
            // answer pipelined requests in order (the demo shop is one) then have Qt hand
            // replies to the wrong requests: tiles showed their neighbours' pictures, some
            // never finished. One request at a time per connection, as browsers do.
            QNetworkRequest plain(request);
            plain.setAttribute(QNetworkRequest::HttpPipeliningAllowedAttribute, false);
            return QNetworkAccessManager::createRequest(op, plain, data);
        }
        // An address the server sent must not reach local files.
        QNetworkRequest refused(request);
        refused.setUrl(QUrl(QStringLiteral("http://invalid.invalid/")));
        return QNetworkAccessManager::createRequest(op, refused, data);
    }
};
} // namespace

QNetworkAccessManager *NetworkFactory::create(QObject *parent)
{
    auto *manager = new WebOnlyAccessManager(QNetworkRequest::NoLessSafeRedirectPolicy, parent);
    auto *cache = new QNetworkDiskCache(manager);
    cache->setCacheDirectory(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/images"));
    cache->setMaximumCacheSize(100 * 1024 * 1024);
    manager->setCache(cache);
    return manager;
}

std::unique_ptr<QNetworkAccessManager> NetworkFactory::requestManager()
{
    return std::make_unique<WebOnlyAccessManager>(QNetworkRequest::ManualRedirectPolicy);
}
