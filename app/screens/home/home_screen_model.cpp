/*
 * Backs the QML home screen. It picks the four tab pages from the sign-in state, reads texts and
 * flags from the HomeController's start-up answer, and runs the update check and the double-press
 * back exit. QML sets the four dependencies, and start() does nothing until home, shopStart and
 * links are all set. The version check runs at most once: in start() when the shop answer is
 * fresh, or in followShop() when ShopStart later spreads one. Most display properties share
 * shopChanged, so a change to auth, home or the shop answer refreshes them together.
 */
#include "screens/home/home_screen_model.h"

#include "controllers/auth_controller.h"
#include "controllers/home_controller.h"
#include "core/config.h"
#include "core/navigator.h"
#include "core/snack.h"
#include "models/rich_text.h"
#include "platform/platform.h"
#include "platform/platform_services.h"
#include "screens/goftino/goftino_model.h"
#include "screens/home/incoming_links.h"
#include "screens/home/version_check.h"
#include "screens/splash/shop_start.h"
#include "screens/common/dependency.h"

#include <QGuiApplication>
#include <QInputMethod>

// Tabs are decided before any AuthController is set, so every tab starts as the sign-in screen.
HomeScreenModel::HomeScreenModel(QObject *parent)
    : QObject(parent)
{
    decideTabs();
    // The single-shot timer marks the window after a first back press; its timeout refreshes
    // backHint because isActive has dropped to false.
    m_backWindow.setSingleShot(true);
    m_backWindow.setInterval(kBackWindowMs);
    connect(&m_backWindow, &QTimer::timeout, this, &HomeScreenModel::backHintChanged);
}

void HomeScreenModel::decideTabs()
{
    // Signing in or out pushes a fresh home screen; only the shop's own answer, arriving after
    // the stored one, changes the tabs of this one.
    const bool signedIn = m_auth && m_auth->isLogin();
    // The shop is open when it does not require sign-in or the shopper is signed in; without an
    // AuthController it counts as closed.
    m_shopOpen = m_auth && (!m_auth->requireAuthApp() || signedIn);
    // Example: a shop that needs no sign-in, with the shopper signed out, gives Front, Categories,
    // Auth, Auth; the fourth tab is always Auth.
    m_tabs = {m_shopOpen ? Screen::Front : Screen::Auth, m_shopOpen ? Screen::Categories : Screen::Auth,
              signedIn ? Screen::Cart : Screen::Auth, Screen::Auth};
}

QList<QUrl> HomeScreenModel::tabFiles() const
{
    QList<QUrl> files;
    for (const Screen tab : m_tabs) {
        files << routes::url(tab);
    }
    return files;
}

void HomeScreenModel::setAuth(AuthController *auth)
{
    // On a real change, the tabs and every shop-derived property are refreshed.
    if (replaceDependency(m_auth, auth)) {
        decideTabs();
        Q_EMIT authChanged();
        Q_EMIT shopChanged();
    }
}

void HomeScreenModel::setHome(HomeController *home)
{
    if (replaceDependency(m_home, home)) {
        Q_EMIT homeChanged();
        Q_EMIT shopChanged();
    }
}

void HomeScreenModel::setShopStart(ShopStart *shopStart)
{
    const auto wire = [this, shopStart] {
        connect(shopStart, &ShopStart::spread, this, &HomeScreenModel::followShop);
    };
    // When rewire reports no change, nothing is emitted.
    if (!rewire(this, m_shopStart, shopStart, wire)) {
        return;
    }
    Q_EMIT shopStartChanged();
}

QString HomeScreenModel::shopWord(const QString &key) const
{
    return m_home ? m_home->word(key) : QString();
}

const Json &HomeScreenModel::shopApp() const
{
    // A static empty object lets callers hold a reference and read fields before a HomeController
    // is set.
    static const Json empty = Json::object();
    return m_home ? m_home->app() : empty;
}

const Json &HomeScreenModel::shopSettings() const
{
    static const Json empty = Json::object();
    return m_home ? m_home->settings() : empty;
}

void HomeScreenModel::followShop()
{
    decideTabs();
    Q_EMIT shopChanged();
    // Only a fresh answer that arrives after start() and before any check triggers the version
    // check.
    if (m_started && !m_versionChecked && m_shopStart && m_shopStart->source() == ShopStart::Fresh) {
        checkVersion();
    }
}

QString HomeScreenModel::updateTitle() const
{
    return shopWord(QStringLiteral("title_new_app"));
}

QString HomeScreenModel::updateBody() const
{
    // The description is server HTML, so it is sanitized before the dialog shows it.
    return sanitizeRichText(json::text(shopApp(), "app_desc"));
}

QString HomeScreenModel::updateLinkTitle() const
{
    return json::text(shopApp(), "app_link_title");
}

bool HomeScreenModel::closeApp() const
{
    return json::truthy(json::at(shopApp(), "close_app"));
}

QString HomeScreenModel::secondButtonText() const
{
    return shopWord(closeApp() ? QStringLiteral("app_close") : QStringLiteral("continue"));
}

QStringList HomeScreenModel::tabLabels() const
{
    return {shopWord(QStringLiteral("home_text")), shopWord(QStringLiteral("categories")),
            shopWord(QStringLiteral("cart")), shopWord(QStringLiteral("profile_text"))};
}

bool HomeScreenModel::showChat() const
{
    return json::truthy(json::at(shopSettings(), "activate_goftino"));
}

bool HomeScreenModel::chatAtEnd() const
{
    return json::text(shopSettings(), "goftino_x") == QLatin1String("left");
}

QString HomeScreenModel::backHintText() const
{
    return shopWord(QStringLiteral("d_back"));
}

void HomeScreenModel::start()
{
    // Any missing dependency aborts start and leaves m_started false, so followShop will not check
    // the version either.
    if (unset(this, m_home, "home") || unset(this, m_shopStart, "shopStart") || unset(this, m_links, "links")) {
        return;
    }
    Platform::systemChrome().setSystemBarsVisible(true);
    Platform::systemChrome().setStatusBarColor(Config::mainColor());
    m_started = true;
    // Whether an update is required is the shop's word of today, never the stored one: the
    // shop as last seen shows until its own answer says.
    if (m_shopStart->source() == ShopStart::Stored) {
        // A stored answer clears the check and the dialog for now; followShop runs the check once
        // the fresh answer lands.
        setAppCheck(false, false);
    } else {
        checkVersion();
    }
    // Waiting links are released last, after the bars and the check are settled.
    m_links->homeIsUp();
}

void HomeScreenModel::checkVersion()
{
    // Set first so that a later fresh answer does not repeat the check.
    m_versionChecked = true;
    const bool newer = isNewerVersion(PlatformServices::packageVersion(), json::at(shopApp(), "app_ver"));
    // A newer version sets both the flag and the dialog, and otherwise both clear; for example,
    // built-in "1.4.0" with app_ver "1.5" opens the dialog.
    setAppCheck(newer, newer);
}

void HomeScreenModel::openUpdateLink()
{
    // The store app rather than a browser; when it cannot be opened the dialog just stays.
    PlatformServices::openUrl(QUrl(json::text(shopApp(), "app_link")), true);
}

void HomeScreenModel::secondButton()
{
    // Does nothing unless the update dialog is up.
    if (!m_updateDialog) {
        return;
    }
    if (closeApp()) {
        PlatformServices::quit();
        return;
    }
    setAppCheck(false, false);
}

void HomeScreenModel::selectTab(int index)
{
    // The index must fall within the four tabs and home must be set; the index maps directly onto
    // HomeController::Tab.
    if (index >= 0 && index < m_tabs.size() && !unset(this, m_home, "home")) {
        m_home->setTab(HomeController::Tab(index));
    }
}

void HomeScreenModel::openChat()
{
    const QString account = json::text(shopSettings(), "goftino");
    if (PlatformServices::webViewAvailable()) {
        // With a web view the chat opens in-app with the account as its id; otherwise the page
        // goes straight to the browser.
        Navigator::instance()->push(Screen::Goftino, {{QStringLiteral("id"), account}});
    } else {
        PlatformServices::openUrl(GoftinoModel::chatPage(account));
    }
}

void HomeScreenModel::hideKeyboard()
{
    QGuiApplication::inputMethod()->hide();
}

bool HomeScreenModel::back()
{
    // From any other tab, back first returns to the home tab.
    if (m_home && m_home->tab() != HomeController::Tab::Home) {
        m_home->setTab(HomeController::Tab::Home);
        return true;
    }
    // A second press within kBackWindowMs (2000 ms) quits.
    if (m_backWindow.isActive()) {
        m_backWindow.stop();
        PlatformServices::quit();
        return true;
    }
    // A first press opens the window and shows the hint as a snack; the result is always true, so
    // the system never closes the home screen itself.
    m_backWindow.start();
    Q_EMIT backHintChanged();
    Snack::instance()->show(Snack::Hint, QString(), backHintText());
    return true;
}

void HomeScreenModel::setAppCheck(bool check, bool dialog)
{
    // Both properties share appCheckChanged.
    m_appCheck = check;
    m_updateDialog = dialog;
    Q_EMIT appCheckChanged();
}

void HomeScreenModel::setLinks(IncomingLinks *links)
{
    if (replaceDependency(m_links, links)) {
        Q_EMIT linksChanged();
    }
}
