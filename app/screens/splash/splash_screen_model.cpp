#include "screens/splash/splash_screen_model.h"

#include "controllers/auth_controller.h"
#include "controllers/home_controller.h"
#include "core/helpers.h"
#include "core/navigator.h"
#include "platform/platform.h"
#include "screens/common/show_failure.h"
#include "screens/splash/shop_start.h"
#include "screens/common/dependency.h"

#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {
// What the start-up request shows on failure; the words table is not there yet.
const QString kConnectError = QStringLiteral("خطا در اتصال به وبسایت");
} // namespace

void SplashScreenModel::start()
{
    run();
}

void SplashScreenModel::retry()
{
    if (m_failed && !m_running) {
        run();
    }
}

void SplashScreenModel::fail()
{
    m_running = false;
    m_failed = true;
    Q_EMIT failedChanged();
    if (!m_listening) {
        m_listening = true;
        Platform::reachability().whenBackOnline(this, [this] { retry(); });
    }
}

QCoro::Task<> SplashScreenModel::run()
{
    QPointer self(this);
    QPointer<ShopStart> shop = m_shopStart;
    if (unset(this, shop, "shopStart") || unset(this, m_home, "home")) {
        co_return;
    }
    m_running = true;
    if (m_failed) {
        m_failed = false;
        Q_EMIT failedChanged();
    }
    setLoading(true);
    if (shop->spreadStored()) {
        // The shop as last seen: its splash, then the home screen, while the request runs on
        // for the whole app and its answer replaces this one wherever it shows.
        m_running = false;
        showSplash();
        shop->fetch();
        co_return;
    }
    const ShopStart::Outcome outcome = co_await shop->fetch(this);
    if (!self || !shop || !outcome.result) {
        co_return;
    }
    if (!outcome.spread) {
        if (!showFailure(*outcome.result)) {
            // A good status without the start-up data in it.
            errorSnack(kConnectError);
        }
        fail();
        co_return;
    }
    m_running = false;
    showSplash();
}

void SplashScreenModel::showSplash()
{
    const HomeController *home = m_home;
    if (!home) {
        return;
    }
    const Json &app = home->app();
    m_splash2 = json::truthy(json::at(app, "splash_2"));
    const Json &seconds = json::at(app, "splash_time");
    // Clamped as a real number first: a huge or non-finite value must not become an integer.
    const double asked = seconds.is_number() ? seconds.get<double>() : json::text(seconds).toDouble();
    m_splashSeconds = std::isfinite(asked) ? int(std::clamp(asked, 0.0, double(kLongestSplashSeconds))) : 0;
    m_splashColor = colorOr(json::text(home->colors(), "splash_color"), Qt::white);
    m_splashImage = home->mediaEntry(QStringLiteral("splash"));
    if (!m_splash2) {
        // The full-screen picture owns the whole display while it shows.
        Platform::systemChrome().setSystemBarsVisible(false);
    }
    setLoading(false);
    scheduleHome();
}

void SplashScreenModel::scheduleHome()
{
    // Tied to this object: a closed splash never replaces anything.
    const bool scaleIn = !m_splash2;
    QTimer::singleShot(m_splashSeconds * 1000, this, [scaleIn] {
        QVariantMap args;
        if (scaleIn) {
            args.insert(QStringLiteral("scaleIn"), true);
        }
        Navigator::instance()->replace(Screen::Home, args);
    });
}

void SplashScreenModel::setLoading(bool loading)
{
    if (m_isLoading != loading) {
        m_isLoading = loading;
    }
    Q_EMIT isLoadingChanged();
}

void SplashScreenModel::setShopStart(ShopStart *shopStart)
{
    if (replaceDependency(m_shopStart, shopStart)) {
        Q_EMIT shopStartChanged();
    }
}

void SplashScreenModel::setHome(HomeController *home)
{
    if (replaceDependency(m_home, home)) {
        Q_EMIT homeChanged();
    }
}
