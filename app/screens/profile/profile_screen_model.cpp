/*
 * Backs the account tab. It tracks a load state for the shared AccountSummary and reads the
 * summary's parts (contact, slides, offers, wallet, order tiles) into display rows. It also reads
 * the signed-in person from the auth controller and builds the menu. setSummary and setAuth wire
 * each signal to the matching read method, so a part is reread only when its own signal fires.
 * start loads the summary on demand, and onReturned restarts the load after a pop when the summary
 * was cleared.
 */
#include "screens/profile/profile_screen_model.h"

#include "controllers/auth_controller.h"
#include "controllers/home_controller.h"
#include "core/config.h"
#include "core/helpers.h"
#include "core/navigator.h"
#include "models/link_target.h"
#include "platform/platform_services.h"
#include "screens/common/show_failure.h"
#include "screens/profile/account_summary.h"
#include "screens/profile/order_tiles.h"
#include "screens/common/dependency.h"

#include <QUrl>

ProfileScreenModel::ProfileScreenModel(QObject *parent)
    : QObject(parent)
{
    // Every navigator pop calls onReturned, whichever screen was popped; onReturned decides
    // whether to reload.
    connect(Navigator::instance(), &Navigator::popped, this, &ProfileScreenModel::onReturned);
    // A new summary announces its orders before its media is in place, so the tiles are read
    // again once the whole summary is.
    connect(this, &ProfileScreenModel::ordersChanged, this, &ProfileScreenModel::readOrderTiles);
    connect(this, &ProfileScreenModel::summaryChanged, this, &ProfileScreenModel::readOrderTiles);
    // Gives rows before any dependency is set: part returns empty objects, and the menu has no
    // tickets line without a home controller.
    readOrderTiles();
    readMenu();
}

void ProfileScreenModel::setSummary(AccountSummary *summary)
{
    const auto wire = [this, summary] {
        connect(summary, &AccountSummary::summaryChanged, this, [this] {
            // A loaded summary turns the screen Loaded before its parts are reread.
            setState(ScreenLoad::Loaded);
            readSummary();
        });
        connect(summary, &AccountSummary::walletChanged, this, &ProfileScreenModel::readWallet);
        connect(summary, &AccountSummary::ordersChanged, this, &ProfileScreenModel::ordersChanged);
        connect(summary, &AccountSummary::loadFailed, this, [this] {
            setState(ScreenLoad::Failed);
            showFailure(m_summary->lastFailure());
        });
        // A summary that is already loaded sets Loaded at once instead of waiting for
        // summaryChanged.
        if (summary->isLoaded()) {
            setState(ScreenLoad::Loaded);
        }
    };
    if (!rewire(this, m_summary, summary, wire)) {
        return;
    }
    // With a new summary, every part is read, and ordersChanged also rereads the tiles.
    readSummary();
    readWallet();
    Q_EMIT ordersChanged();
}

void ProfileScreenModel::setAuth(AuthController *auth)
{
    const auto wire = [this, auth] {
        connect(auth, &AuthController::userChanged, this, &ProfileScreenModel::readPerson);
    };
    if (!rewire(this, m_auth, auth, wire)) {
        return;
    }
    Q_EMIT authChanged();
    readPerson();
}

// Reads one summary member through a getter pointer. Without a summary it returns a shared empty
// object, so readers never see null.
const Json &ProfileScreenModel::part(const Json &(AccountSummary::*get)() const) const
{
    static const Json empty = Json::object();
    return m_summary ? (m_summary->*get)() : empty;
}

void ProfileScreenModel::readPerson()
{
    // Without an auth controller the person is read from an empty object.
    m_person = AccountPerson::read(m_auth ? m_auth->user() : Json::object());
    Q_EMIT userChanged();
}

void ProfileScreenModel::readWallet()
{
    m_wallet = AccountWallet::read(part(&AccountSummary::wallet));
    // The menu is rebuilt because the wallet line depends on the wallet's inMenu.
    readMenu();
    Q_EMIT walletChanged();
}

void ProfileScreenModel::readSummary()
{
    m_contact = AccountContact::read(part(&AccountSummary::contactus));
    m_slides.reset(readAccountSlides(part(&AccountSummary::slides)));
    const Json &offers = part(&AccountSummary::offers);
    m_offers.reset(cardText(offers, "title"), {}, json::at(offers, "products"));
    Q_EMIT summaryChanged();
}

void ProfileScreenModel::start()
{
    AccountSummary *summary = m_summary;
    // Without a summary nothing happens. A loaded one goes straight to Loaded; otherwise Loading
    // shows until summaryChanged or loadFailed arrives through the wiring in setSummary.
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
    // Reloads only when the summary has been cleared and someone is still signed in.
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

int ProfileScreenModel::faqPage() const
{
    if (!m_home || !m_home->pages()) {
        return 0;
    }
    const auto &pages = m_home->pages();
    bool ok = false;
    // faq_page must parse as a positive integer: "12" gives 12, while "abc" or "0" gives 0, which
    // openFaq treats as no page.
    const int id = json::text(*pages, "faq_page").toInt(&ok);
    return ok && id > 0 ? id : 0;
}

void ProfileScreenModel::readOrderTiles()
{
    m_orderTiles.reset(::readOrderTiles(part(&AccountSummary::orders), part(&AccountSummary::media)));
}

qreal ProfileScreenModel::sliderHeight() const
{
    // "null" or any other non-number keeps the summary's default height.
    bool ok = false;
    const qreal h = m_summary ? m_summary->heightSlider().toDouble(&ok) : 0;
    // Only heights strictly between 0 and 2000 pass: "300" gives 300, while "0" or "2500" fall
    // back to 120.
    return ok && h > 0 && h < 2000 ? h : 120.0;
}

bool ProfileScreenModel::offersShown() const
{
    // Without a summary, part yields an empty object, so the offers are hidden.
    return !part(&AccountSummary::offers).empty();
}

void ProfileScreenModel::readMenu()
{
    // The tickets line needs a home controller whose settings hold a truthy is_ticketing.
    const bool ticketing = m_home && json::truthy(json::at(m_home->settings(), "is_ticketing"));
    const auto line = [](MenuAction action, const char *label, const char *icon) {
        return AccountMenuLine{int(action), word(QLatin1String(label)), QLatin1String(icon)};
    };
    // Line order: edit profile, then wallet if shown, orders, notifications, favourites, then
    // tickets if shown, and sign-out last.
    std::vector<AccountMenuLine> lines{line(EditProfile, "myaccount_info", "user-circle")};
    if (m_wallet.inMenu) {
        lines.push_back(line(Wallet, "wallet", "wallet"));
    }
    lines.push_back(line(Orders, "orders", "package"));
    lines.push_back(line(Notifications, "notifications", "bell"));
    lines.push_back(line(Favorites, "favorites", "heart"));
    if (ticketing) {
        lines.push_back(line(Tickets, "ticket", "headset"));
    }
    lines.push_back(line(SignOut, "logout", "sign-out"));
    // Sign-out is always the last line, so clearing its divider drops the rule under the final
    // row.
    lines.back().divider = false;
    m_menu.reset(std::move(lines));
}

void ProfileScreenModel::activate(int line)
{
    // Out-of-range rows are ignored. The row's own action is used, so action ids need not match
    // row numbers.
    if (line >= 0 && line < m_menu.count()) {
        openMenu(m_menu.at(line).action);
    }
}

void ProfileScreenModel::openSlide(int index) const
{
    if (index >= 0 && index < m_slides.count()) {
        const AccountSlide &slide = m_slides.at(index);
        // The slide's type and value become a link target, which is then followed.
        links::follow(links::target(slide.type, slide.value));
    }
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
    if (!m_contact.phone.isEmpty()) {
        // No call is placed when the contact has no phone; otherwise the number is appended to
        // tel: as stored.
        PlatformServices::openUrl(QUrl(QStringLiteral("tel:") + m_contact.phone));
    }
}

void ProfileScreenModel::openFaq()
{
    // A zero id means there is no FAQ page, so nothing is pushed.
    if (const int id = faqPage()) {
        Navigator::instance()->push(Screen::Page, {{QStringLiteral("id"), id}});
    }
}

void ProfileScreenModel::setHome(HomeController *home)
{
    if (replaceDependency(m_home, home)) {
        // The menu is rebuilt because the tickets line depends on the home controller's settings.
        readMenu();
        Q_EMIT homeChanged();
    }
}
