#include "core/helpers.h"

#include "core/shop_data.h"
#include "core/snack.h"
#include "platform/platform.h"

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

void sucSnack(const QString &message)
{
    Snack::instance()->show(Snack::Success, message, QString());
}

void transportFailureSnack()
{
    if (ShopData::instance().words().empty()) {
        errorSnackInternet();
    } else {
        errorSnack(word(QStringLiteral("error_internet")));
    }
}

QCoro::Task<bool> isInternetConnetcted()
{
    co_return co_await Platform::reachability().isReachable();
}
