#include "system_reachability.h"

#include "core/log.h"

#include <QNetworkInformation>

namespace {
QNetworkInformation *information()
{
    // Loaded on first use, once: the backend may ask the system bus, which start-up need not wait for.
    static QNetworkInformation *loaded = [] {
        if (!QNetworkInformation::loadDefaultBackend()) {
            QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
        }
        QNetworkInformation *info = QNetworkInformation::instance();
        if (info) {
            qCDebug(lcNetwork).noquote() << "network state from the" << info->backendName() << "backend";
        } else {
            qCInfo(lcNetwork) << "no network-state backend; the network counts as up";
        }
        return info;
    }();
    return loaded;
}
} // namespace

QCoro::Task<bool> SystemReachability::isReachable()
{
    const QNetworkInformation *info = information();
    const bool up = !info || info->reachability() != QNetworkInformation::Reachability::Disconnected;
    if (!up) {
        qCInfo(lcNetwork) << "the system reports no network";
    }
    co_return up;
}
