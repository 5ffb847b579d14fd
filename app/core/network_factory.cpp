#include "core/network_factory.h"

#include "core/picture_fetches.h"

#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QStandardPaths>

namespace {
bool g_picturesFromCache = false;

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
        if (isWeb(request.url())) {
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

    static bool isWeb(const QUrl &url)
    {
        const QString scheme = url.scheme();
        return scheme == QLatin1String("http") || scheme == QLatin1String("https");
    }
};

// Pictures: a picture on its way is not downloaded a second time for another size of it.
class PictureAccessManager : public WebOnlyAccessManager
{
public:
    explicit PictureAccessManager(QObject *parent)
        : WebOnlyAccessManager(QNetworkRequest::NoLessSafeRedirectPolicy, parent)
        , m_fetches([this](const QNetworkRequest &request) {
            return WebOnlyAccessManager::createRequest(GetOperation, request, nullptr);
        }, this)
    {
    }

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request, QIODevice *data) override
    {
        if (op == GetOperation && isWeb(request.url())) {
            if (g_picturesFromCache) {
                QNetworkRequest cached(request);
                cached.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
                return m_fetches.ask(cached);
            }
            return m_fetches.ask(request);
        }
        return WebOnlyAccessManager::createRequest(op, request, data);
    }

private:
    PictureFetches m_fetches;
};
} // namespace

QNetworkAccessManager *NetworkFactory::create(QObject *parent)
{
    auto *manager = new PictureAccessManager(parent);
    auto *cache = new QNetworkDiskCache(manager);
    cache->setCacheDirectory(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/images"));
    cache->setMaximumCacheSize(100 * 1024 * 1024);
    manager->setCache(cache);
    return manager;
}

void NetworkFactory::setPicturesFromCache(bool on)
{
    g_picturesFromCache = on;
}

bool NetworkFactory::picturesFromCache()
{
    return g_picturesFromCache;
}

std::unique_ptr<QNetworkAccessManager> NetworkFactory::requestManager()
{
    return std::make_unique<WebOnlyAccessManager>(QNetworkRequest::ManualRedirectPolicy);
}
