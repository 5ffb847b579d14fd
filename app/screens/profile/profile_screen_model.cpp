#include "screens/profile/profile_screen_model.h"

#include "controllers/auth_controller.h"
#include "controllers/home_controller.h"
#include "core/config.h"
#include "core/helpers.h"
#include "core/locator.h"
#include "core/navigator.h"
#include "core/web_picture.h"
#include "platform/platform_services.h"
#include "screens/common/show_failure.h"
#include "screens/profile/account_summary.h"

#include <QUrl>

namespace {

struct Tile
{
    const char *key;
    const char *media;
    const char *asset;
    const char *label;
};
constexpr Tile kTiles[] = {
    {"processing", "proccessing_img", "order-processed", "proccessing"},
    {"completed", "completed_img", "paid", "paid"},
    {"cancelled", "cancelled_img", "canceled", "cancelled"},
    {"all", "all_orders_img", "order_all", "all_orders"},
};

QString text(const Json &map, const char *key)
{
    return json::text(map, key);
}

QVariantMap signedInUser()
{
    return Locator::get<AuthController>()->property("user").toMap();
}

} // namespace

ProfileScreenModel::ProfileScreenModel(QObject *parent)
    : QObject(parent)
{
    auto *summary = AccountSummary::instance();
    connect(summary, &AccountSummary::summaryChanged, this, [this] {
        setState(ScreenLoad::Loaded);
        Q_EMIT summaryChanged();
    });
    connect(summary, &AccountSummary::walletChanged, this, &ProfileScreenModel::walletChanged);
    connect(summary, &AccountSummary::ordersChanged, this, &ProfileScreenModel::ordersChanged);
    connect(summary, &AccountSummary::loadFailed, this, [this] {
        setState(ScreenLoad::Failed);
        showFailure(AccountSummary::instance()->lastFailure());
    });
    connect(Navigator::instance(), &Navigator::popped, this, &ProfileScreenModel::onReturned);
    connect(Locator::get<AuthController>(), &AuthController::userChanged, this, &ProfileScreenModel::userChanged);
    if (summary->isLoaded()) {
        m_state = ScreenLoad::Loaded;
    }
}

void ProfileScreenModel::start()
{
    auto *summary = AccountSummary::instance();
    if (summary->isLoaded()) {
        setState(ScreenLoad::Loaded);
        return;
    }
    setState(ScreenLoad::Loading);
    summary->ensureLoaded();
}

// A wallet charge clears the flag while this screen sits under the wallet; the shopper pays in
// the browser, then comes back. Coming back is when the fresh balance is fetched. After a
// sign-out nobody is signed in and the stack is replaced anyway.
void ProfileScreenModel::onReturned()
{
    if (!AccountSummary::instance()->isLoaded() && Locator::get<AuthController>()->isLogin()) {
        start();
    }
}

void ProfileScreenModel::setState(ScreenLoad::State s)
{
    if (m_state != s) {
        m_state = s;
        Q_EMIT stateChanged();
    }
}

QString ProfileScreenModel::displayName() const
{
    return signedInUser().value(QStringLiteral("display_name")).toString();
}

QString ProfileScreenModel::username() const
{
    return signedInUser().value(QStringLiteral("username")).toString();
}

int ProfileScreenModel::faqPage()
{
    const auto &pages = Locator::get<HomeController>()->pages();
    if (!pages) {
        return 0;
    }
    bool ok = false;
    const int id = json::text(*pages, "faq_page").toInt(&ok);
    return ok && id > 0 ? id : 0;
}

bool ProfileScreenModel::walletShown() const
{
    return json::truthy(json::at(AccountSummary::instance()->wallet(), "wallet_activate"));
}

QString ProfileScreenModel::walletIcon() const
{
    return webPicture(text(AccountSummary::instance()->wallet(), "wallet_icon"));
}

QString ProfileScreenModel::balance() const
{
    return text(AccountSummary::instance()->wallet(), "balance");
}

bool ProfileScreenModel::contactShown() const
{
    return json::truthy(json::at(AccountSummary::instance()->contactus(), "contactus_activate"));
}

QString ProfileScreenModel::contactIcon() const
{
    return webPicture(text(AccountSummary::instance()->contactus(), "contactus_icon"));
}

QVariantList ProfileScreenModel::orderTiles() const
{
    const auto *summary = AccountSummary::instance();
    QVariantList out;
    for (const Tile &t : kTiles) {
        const Json &list = json::at(summary->orders(), t.key);
        const QString picture = webPicture(text(summary->media(), t.media));
        out << QVariantMap{
            {QStringLiteral("key"), QLatin1String(t.key)},
            {QStringLiteral("label"), word(QLatin1String(t.label))},
            {QStringLiteral("image"), picture.isEmpty()
                                          ? QStringLiteral("qrc:/Orvanta/assets/img/%1.svg").arg(QLatin1String(t.asset))
                                          : picture},
            {QStringLiteral("badgeShown"), summary->orders().contains(t.key)},
            {QStringLiteral("count"), list.is_array() ? int(list.size()) : 0},
        };
    }
    return out;
}

QVariantList ProfileScreenModel::slides() const
{
    QVariantList out;
    for (const Json &s : AccountSummary::instance()->slides()) {
        if (s.is_object()) {
            QVariantMap slide = json::toVariant(s).toMap();
            slide[QStringLiteral("img")] = webPicture(text(s, "img"));
            out << slide;
        }
    }
    return out;
}

qreal ProfileScreenModel::sliderHeight() const
{
    // "null" or any other non-number keeps the summary's default height.
    bool ok = false;
    const qreal h = AccountSummary::instance()->heightSlider().toDouble(&ok);
    return ok && h > 0 && h < 2000 ? h : 120.0;
}

bool ProfileScreenModel::offersShown() const
{
    return !AccountSummary::instance()->offers().empty();
}

QVariantMap ProfileScreenModel::offers() const
{
    const Json &offers = AccountSummary::instance()->offers();
    const Json &products = json::at(offers, "products");
    return {{QStringLiteral("title"), text(offers, "title")},
            {QStringLiteral("products"), products.is_array() ? json::toVariant(products) : QVariantList()},
            {QStringLiteral("subtitle"), QString()},
            {QStringLiteral("cat_id"), QStringLiteral("0")}};
}

QVariantList ProfileScreenModel::menu() const
{
    const Json &wallet = AccountSummary::instance()->wallet();
    const bool walletRow = !json::truthy(json::at(wallet, "is_woowallet")) && json::truthy(json::at(wallet, "wallet_activate"));
    const bool ticketing = json::truthy(json::at(Locator::get<HomeController>()->settings(), "is_ticketing"));
    const auto row = [](MenuAction action, const char *label, const char *icon) {
        return QVariantMap{{QStringLiteral("action"), int(action)},
                           {QStringLiteral("label"), word(QLatin1String(label))},
                           {QStringLiteral("icon"), QLatin1String(icon)}};
    };
    QVariantList out{row(EditProfile, "myaccount_info", "user-circle")};
    if (walletRow) {
        out << row(Wallet, "wallet", "wallet");
    }
    out << row(Orders, "orders", "package") << row(Notifications, "notifications", "bell")
        << row(Favorites, "favorites", "heart");
    if (ticketing) {
        out << row(Tickets, "ticket", "headset");
    }
    out << row(SignOut, "logout", "sign-out");
    return out;
}

void ProfileScreenModel::openMenu(int action)
{
    auto *nav = Navigator::instance();
    switch (MenuAction(action)) {
    case EditProfile:
        nav->push(QStringLiteral("EditProfile"));
        break;
    case Wallet:
        nav->push(QStringLiteral("WalletScreen"));
        break;
    case Orders:
        nav->push(QStringLiteral("Orders"));
        break;
    case Notifications:
        nav->push(QStringLiteral("ListNotifications"));
        break;
    case Favorites:
        nav->push(QStringLiteral("FavoritesScreen"));
        break;
    case Tickets:
        nav->push(QStringLiteral("TicketsList"));
        break;
    case SignOut:
        // The account tab then shows the sign-in screen.
        Locator::get<AuthController>()->signOut();
        nav->clearAndPushHome();
        break;
    }
}

void ProfileScreenModel::callContact()
{
    const QString phone = text(AccountSummary::instance()->contactus(), "contactus_phone");
    if (!phone.isEmpty()) {
        PlatformServices::openUrl(QUrl(QStringLiteral("tel:") + phone));
    }
}

void ProfileScreenModel::openFaq()
{
    if (const int id = faqPage()) {
        Navigator::instance()->push(QStringLiteral("PageScreen"), {{QStringLiteral("id"), id}});
    }
}
