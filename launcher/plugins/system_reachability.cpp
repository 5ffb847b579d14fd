/*
 * Answers reachability from Qt's network-information backend, which is loaded lazily once and
 * shared by both methods. isReachable treats a missing backend, or any state but Disconnected, as
 * up. whenBackOnline subscribes to reachability changes and does nothing when no backend loaded.
 */
#include "system_reachability.h"

#include "core/log.h"

#include <QNetworkInformation>

namespace {
QNetworkInformation *information()
{
    // Loaded on first use, once: the backend may ask the system bus, which start-up need not wait for.
    static QNetworkInformation *loaded = [] {
        // When the default backend fails, any backend offering Reachability is tried; if that
        // fails too, instance() stays null and null is cached.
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

void SystemReachability::whenBackOnline(QObject *context, std::function<void()> callback)
{
    QNetworkInformation *info = information();
    if (!info) {
        return;
    }
    QObject::connect(info, &QNetworkInformation::reachabilityChanged, context,
                     [callback = std::move(callback)](QNetworkInformation::Reachability r) {
                         // Fires on every change to a state other than Disconnected or Unknown, so
                         // Local then Online calls the callback twice; the connection ends with
                         // `context`.
                         if (r != QNetworkInformation::Reachability::Disconnected
                             && r != QNetworkInformation::Reachability::Unknown) {
                             qCInfo(lcNetwork) << "the system reports a network again";
                             callback();
                         }
                     });
}

QCoro::Task<bool> SystemReachability::isReachable()
{
    const QNetworkInformation *info = information();
    // Unknown counts as up here, unlike in whenBackOnline, which waits for a known connected
    // state.
    const bool up = !info || info->reachability() != QNetworkInformation::Reachability::Disconnected;
    if (!up) {
        qCInfo(lcNetwork) << "the system reports no network";
    }
    co_return up;
}
