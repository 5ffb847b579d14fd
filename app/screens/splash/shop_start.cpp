/*
 * Spreads the shop's start-up data, first from the stored answer and then from a fresh request.
 * `spreadStored` runs once per run and only before any shop shows; it spreads the last saved
 * answer with the user blanked and switches pictures to the disk cache. `fetch` tests
 * connectivity, stores the device token and sends the request. A good answer is spread and saved,
 * pictures return to the network, the source becomes Fresh and `spread` fires. If a fetch fails
 * while the stored shop shows, the offline state is set, and a retry then comes from the button or
 * from the network returning. `restart` resets the run.
 */
#include "screens/splash/shop_start.h"

#include "controllers/auth_controller.h"
#include "controllers/cart_controller.h"
#include "controllers/home_controller.h"
#include "core/helpers.h"
#include "core/log.h"
#include "core/network_factory.h"
#include "platform/platform.h"
#include "screens/splash/startup_data.h"
#include "services/api_request.h"
#include "services/splash_service.h"
#include "services/startup_store.h"

#include <QPointer>

ShopStart::ShopStart(HomeController &home, AuthController &auth, CartController &cart, QObject *parent)
    : QObject(parent)
    , m_home(home)
    , m_auth(auth)
    , m_cart(cart)
{
}

bool ShopStart::spreadStored()
{
    // Nothing happens once any shop has shown or the stored answer has already been tried, even
    // when that try found nothing usable.
    if (m_source != Nothing || m_storedRead) {
        return false;
    }
    m_storedRead = true;
    std::optional<Json> stored = StartupStore::load(StartupStore::Startup);
    // No stored answer, or one that is not a map, leaves the source at Nothing for the splash to
    // wait on the request.
    if (!stored || !stored->is_object()) {
        return false;
    }
    // Who is signed in, and the cart, come from the shop's own answer only.
    Json data = StartupStore::shareable(std::move(*stored));
    // Replaced by an empty map so a stored sign-in is never restored from disk.
    data["user"] = Json::object();
    if (!distributeStartupData(std::move(data), m_home, m_auth, m_cart)) {
        qCInfo(lcStartup) << "stored answer ignored: incomplete";
        return false;
    }
    // Pictures of the shop as last seen are in the disk cache; until the shop answers they
    // come from there rather than wait for a network that may not be there.
    NetworkFactory::setPicturesFromCache(true);
    m_source = Stored;
    Q_EMIT sourceChanged();
    Q_EMIT spread();
    qCDebug(lcStartup) << "stored answer spread";
    return true;
}

QCoro::Task<ShopStart::Outcome> ShopStart::fetch(QObject *owner)
{
    QPointer self(this);
    // The asker is the caller's object when one is given, so the answer is dropped when that
    // object is destroyed during the request.
    QPointer<QObject> asker(owner ? owner : this);
    setBusy(true);
    Outcome outcome;
    const bool online = co_await isInternetConnected();
    // If either object vanished during the connectivity test, the outcome is returned empty, and
    // busy is cleared only if this object still exists.
    if (!self || !asker) {
        if (self) {
            setBusy(false);
        }
        co_return outcome;
    }
    std::optional<Result> result;
    if (!online) {
        // Without a network, a transport error stands in for the answer, so the caller shows a
        // failure as it would for any other error.
        result.emplace(TransportError{TransportError::Offline, {}, QStringLiteral("no network")});
    } else {
        const QString device = QString::fromLatin1(kDeviceToken);
        Platform::preferences().setValue(QStringLiteral("token_device"), device);
        const QString user = api::userCode();
        const auto call = [user, device] { return SplashService::getInitDataApp(user, device, {}, {}, {}); };
        // Registered through m_latest, so a newer request or restart() makes this one come back
        // empty. The connectivity test is skipped here because it has already run.
        result = co_await ask(asker.data(), call, &m_latest, NetworkTest::None);
        if (!self) {
            co_return outcome;
        }
    }
    setBusy(false);
    if (!result) {
        // A newer request took over.
        co_return outcome;
    }
    if (*result && (*result)->ok()) {
        Json data = (*result)->takeData();
        // The part to store is taken before the data is moved into the controllers.
        const Json kept = StartupStore::shareable(data);
        if (distributeStartupData(std::move(data), m_home, m_auth, m_cart)) {
            StartupStore::save(StartupStore::Startup, kept);
            // Pictures come from the network again now that the live shop is shown.
            NetworkFactory::setPicturesFromCache(false);
            outcome.spread = true;
            if (m_source != Fresh) {
                m_source = Fresh;
                Q_EMIT sourceChanged();
            }
            setOffline(false);
            Q_EMIT spread();
        }
    }
    // A failed or incomplete answer shows the offline notice only while the stored shop is on
    // screen. With nothing shown, the splash reports the failure itself.
    if (!outcome.spread && m_source == Stored) {
        setOffline(true);
    }
    outcome.result = std::move(result);
    co_return outcome;
}

void ShopStart::retry()
{
    // Ignored before any stored shop shows, and ignored while a request is running, so taps on the
    // notice cannot stack requests.
    if (m_source == Stored && !m_busy) {
        retryNow();
    }
}

QCoro::Task<> ShopStart::retryNow()
{
    // Lets retry() start the request without waiting on it.
    co_await fetch();
}

void ShopStart::restart()
{
    // Any request still running comes back empty, so its answer cannot spread into the new run.
    m_latest.drop();
    m_source = Nothing;
    m_storedRead = false;
    setBusy(false);
    setOffline(false);
    Q_EMIT sourceChanged();
}

void ShopStart::setOffline(bool offline)
{
    if (m_offline == offline) {
        return;
    }
    m_offline = offline;
    Q_EMIT offlineChanged();
    // The back-online callback is registered at most once per object; restart() does not clear
    // m_listening.
    if (offline && !m_listening) {
        m_listening = true;
        // The network coming back ends the offline notice by itself.
        Platform::reachability().whenBackOnline(this, [this] { retry(); });
    }
}

void ShopStart::setBusy(bool busy)
{
    if (m_busy != busy) {
        m_busy = busy;
        Q_EMIT busyChanged();
    }
}
