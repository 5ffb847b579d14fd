#include "screens/profile/profile_screen_model.h"

#include "controllers/auth_controller.h"
#include "controllers/home_controller.h"
#include "core/config.h"
#include "core/helpers.h"
#include "core/navigator.h"
#include "core/web_picture.h"
#include "platform/platform_services.h"
#include "screens/common/show_failure.h"
#include "screens/profile/account_summary.h"
#include "screens/profile/order_tiles.h"
#include "screens/common/dependency.h"

#include <QUrl>

namespace {

QString text(const Json &map, const char *key)
{
    return json::text(map, key);
}

} // namespace

ProfileScreenModel::ProfileScreenModel(QObject *parent)
    : QObject(parent)
{
    connect(Navigator::instance(), &Navigator::popped, this, &ProfileScreenModel::onReturned);
    // A new summary announces its orders before its media is in place, so the tiles are read
    // again once the whole summary is.
    connect(this, &ProfileScreenModel::ordersChanged, this, &ProfileScreenModel::readOrderTiles);
    connect(this, &ProfileScreenModel::summaryChanged, this, &ProfileScreenModel::readOrderTiles);
    readOrderTiles();
}

void ProfileScreenModel::setSummary(AccountSummary *summary)
{
    const auto wire = [this, summary] {
        connect(summary, &AccountSummary::summaryChanged, this, [this] {
            setState(ScreenLoad::Loaded);
            Q_EMIT summaryChanged();
        });
        connect(summary, &AccountSummary::walletChanged, this, &ProfileScreenModel::walletChanged);
        connect(summary, &AccountSummary::ordersChanged, this, &ProfileScreenModel::ordersChanged);
        connect(summary, &AccountSummary::loadFailed, this, [this] {
            setState(ScreenLoad::Failed);
            showFailure(m_summary->lastFailure());
        });
        if (summary->isLoaded()) {
            setState(ScreenLoad::Loaded);
        }
    };
    if (!rewire(this, m_summary, summary, wire)) {
        return;
    }
    Q_EMIT summaryChanged();
    Q_EMIT walletChanged();
    Q_EMIT ordersChanged();
}

void ProfileScreenModel::setAuth(AuthController *auth)
{
    const auto wire = [this, auth] {
        connect(auth, &AuthController::userChanged, this, &ProfileScreenModel::userChanged);
    };
    if (!rewire(this, m_auth, auth, wire)) {
        return;
    }
    Q_EMIT authChanged();
    Q_EMIT userChanged();
}

const Json &ProfileScreenModel::part(const Json &(AccountSummary::*get)() const) const
{
    static const Json empty = Json::object();
    return m_summary ? (m_summary->*get)() : empty;
}

QVariantMap ProfileScreenModel::signedInUser() const
{
    return m_auth ? m_auth->property("user").toMap() : QVariantMap();
}

void ProfileScreenModel::start()
{
    AccountSummary *summary = m_summary;
    if (unset(this, summary, "summary")) {
        return;
    }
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
    if (m_summary && m_auth && !m_summary->isLoaded() && m_auth->isLogin()) {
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

int ProfileScreenModel::faqPage() const
{
    if (!m_home || !m_home->pages()) {
        return 0;
    }
    const auto &pages = m_home->pages();
    bool ok = false;
    const int id = json::text(*pages, "faq_page").toInt(&ok);
    return ok && id > 0 ? id : 0;
}

bool ProfileScreenModel::walletShown() const
{
    return json::truthy(json::at(part(&AccountSummary::wallet), "wallet_activate"));
}

QString ProfileScreenModel::walletIcon() const
{
    return webPicture(text(part(&AccountSummary::wallet), "wallet_icon"));
}

QString ProfileScreenModel::balance() const
{
    return text(part(&AccountSummary::wallet), "balance");
}

bool ProfileScreenModel::contactShown() const
{
    return json::truthy(json::at(part(&AccountSummary::contactus), "contactus_activate"));
}

QString ProfileScreenModel::contactIcon() const
{
    return webPicture(text(part(&AccountSummary::contactus), "contactus_icon"));
}

void ProfileScreenModel::readOrderTiles()
{
    m_orderTiles.reset(::readOrderTiles(part(&AccountSummary::orders), part(&AccountSummary::media)));
}

QVariantList ProfileScreenModel::slides() const
{
    QVariantList out;
    for (const Json &s : part(&AccountSummary::slides)) {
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
    const qreal h = m_summary ? m_summary->heightSlider().toDouble(&ok) : 0;
    return ok && h > 0 && h < 2000 ? h : 120.0;
}

bool ProfileScreenModel::offersShown() const
{
    return !part(&AccountSummary::offers).empty();
}

QVariantMap ProfileScreenModel::offers() const
{
    const Json &offers = part(&AccountSummary::offers);
    const Json &products = json::at(offers, "products");
    return {{QStringLiteral("title"), text(offers, "title")},
            {QStringLiteral("products"), products.is_array() ? json::toVariant(products) : QVariantList()},
            {QStringLiteral("subtitle"), QString()},
            {QStringLiteral("cat_id"), QStringLiteral("0")}};
}

QVariantList ProfileScreenModel::menu() const
{
    const Json &wallet = part(&AccountSummary::wallet);
    const bool walletRow = !json::truthy(json::at(wallet, "is_woowallet")) && json::truthy(json::at(wallet, "wallet_activate"));
    const bool ticketing = m_home && json::truthy(json::at(m_home->settings(), "is_ticketing"));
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
        nav->push(Screen::EditProfile);
        break;
    case Wallet:
        nav->push(Screen::Wallet);
        break;
    case Orders:
        nav->push(Screen::Orders);
        break;
    case Notifications:
        nav->push(Screen::Notifications);
        break;
    case Favorites:
        nav->push(Screen::Favorites);
        break;
    case Tickets:
        nav->push(Screen::Tickets);
        break;
    case SignOut:
        // The account tab then shows the sign-in screen.
        if (!unset(this, m_auth, "auth")) {
            m_auth->signOut();
            nav->clearAndPushHome();
        }
        break;
    }
}

void ProfileScreenModel::callContact()
{
    const QString phone = text(part(&AccountSummary::contactus), "contactus_phone");
    if (!phone.isEmpty()) {
        PlatformServices::openUrl(QUrl(QStringLiteral("tel:") + phone));
    }
}

void ProfileScreenModel::openFaq()
{
    if (const int id = faqPage()) {
        Navigator::instance()->push(Screen::Page, {{QStringLiteral("id"), id}});
    }
}

void ProfileScreenModel::setHome(HomeController *home)
{
    if (replaceDependency(m_home, home)) {
        Q_EMIT homeChanged();
    }
}
