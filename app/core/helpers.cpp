/*
 * Small helpers over ShopData's words table and the Snack singleton, plus the network check that
 * requests consult before they are sent.
 */
#include "core/helpers.h"

#include "core/shop_data.h"
#include "core/snack.h"
#include "platform/platform.h"

#include <QHostAddress>

QString word(const QString &key)
{
    return ShopData::instance().word(key);
}

void errorSnack(const QString &message)
{
    Snack::instance()->show(Snack::Error, word(QStringLiteral("error_text")), message);
}

void errorSnackInternet()
{
    Snack::instance()->show(Snack::Error, QStringLiteral("خطا"),
                            QStringLiteral("برای راه اندازی اپلیکیشن، اینترنت خود را روشن نمایید."));
}

void successSnack(const QString &message)
{
    Snack::instance()->show(Snack::Success, message, QString());
}

void transportFailureSnack()
{
    // An empty words table means the start-up data has not arrived, so no shop text exists yet and
    // built-in texts stand in.
    if (ShopData::instance().words().empty()) {
        errorSnackInternet();
    } else {
        errorSnack(word(QStringLiteral("error_internet")));
    }
}

bool isLoopbackHost(const QString &host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) {
        return true;
    }
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

namespace {
bool g_shopOnThisMachine = false;
} // namespace

void setShopOnThisMachine(bool local)
{
    g_shopOnThisMachine = local;
}

void siteErrorSnack()
{
    if (ShopData::instance().words().empty()) {
        Snack::instance()->show(Snack::Error, QStringLiteral("خطا"), QStringLiteral("خطا در اتصال به وبسایت"));
    } else {
        errorSnack(word(QStringLiteral("site_error")));
    }
}

QCoro::Task<bool> isInternetConnected()
{
    // Set through setShopOnThisMachine; the platform's reachability check is skipped entirely.
    if (g_shopOnThisMachine) {
        co_return true;
    }
    co_return co_await Platform::reachability().isReachable();
}
