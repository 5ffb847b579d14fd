#include "core/network_factory.h"

#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QStandardPaths>

namespace {
class WebOnlyAccessManager : public QNetworkAccessManager
{
public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request, QIODevice *data) override
    {
        const QString scheme = request.url().scheme();
        if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
            return QNetworkAccessManager::createRequest(op, request, data);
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
    auto *manager = new WebOnlyAccessManager(parent);
    auto *cache = new QNetworkDiskCache(manager);
    cache->setCacheDirectory(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/images"));
    cache->setMaximumCacheSize(100 * 1024 * 1024);
    manager->setCache(cache);
    return manager;
}
