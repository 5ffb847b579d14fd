/*
 * Backs the side menu. It builds the list rows from the fixed entries, the shop's menu titles and,
 * when signed in, sign-out, and it maps a tapped row back to the handler for that part. The rows
 * are rebuilt whenever the home or the user changes. Until a HomeController is set, the list has
 * no fixed entries and no menu titles. Each handler closes the menu before it navigates, and it
 * does nothing while a dependency it needs is unset.
 */
#include "screens/drawer/drawer_screen_model.h"

#include "controllers/auth_controller.h"
#include "controllers/home_controller.h"
#include "core/helpers.h"
#include "core/navigator.h"
#include "platform/platform_services.h"
#include "models/link_target.h"
#include "core/variant_text.h"
#include "screens/home/side_menu.h"
#include "screens/common/dependency.h"

#include <QColor>

namespace {
// Gives element `index` of an array, or a static default Json when `list` is not an array or the
// index is out of range, so callers can read fields from the result without checks.
const Json &listAt(const Json &list, int index)
{
    static const Json none;
    return list.is_array() && index >= 0 && index < int(list.size()) ? list[size_t(index)] : none;
}
} // namespace

DrawerScreenModel::DrawerScreenModel(QObject *parent)
    : QObject(parent)
{
    // Both signals rebuild the rows: the home decides the fixed entries and the menu, and the user
    // decides whether sign-out is listed.
    connect(this, &DrawerScreenModel::homeChanged, this, &DrawerScreenModel::refreshRows);
    connect(this, &DrawerScreenModel::userChanged, this, &DrawerScreenModel::refreshRows);
}

void DrawerScreenModel::refreshRows()
{
    std::vector<DrawerRow> rows;
    for (const auto &e : m_entries) {
        // The label is looked up through word() from the entry's key on every rebuild.
        rows.push_back({word(QLatin1String(e.word)), e.icon});
    }
    for (const QString &title : menuEntries()) {
        // The shop's menu lines carry no icon.
        rows.push_back({title, QString()});
    }
    if (signedIn()) {
        rows.push_back({word(QStringLiteral("logout")), QStringLiteral("sign-out")});
    }
    // The last line loses its divider, whichever part of the list it comes from.
    if (!rows.empty()) {
        rows.back().divider = false;
    }
    m_rows.reset(std::move(rows));
}

void DrawerScreenModel::activate(int row) const
{
    // Rows are laid out as fixed entries, then menu titles, then sign-out. For example, with 6
    // fixed entries and 3 menu entries, row 7 opens menu entry 1 and row 9 signs out.
    const int fixed = int(m_entries.size());
    const int menu = int(menuEntries().size());
    if (row < fixed) {
        openEntry(row);
    } else if (row < fixed + menu) {
        openMenu(row - fixed);
    } else {
        signOut();
    }
}

void DrawerScreenModel::setAuth(AuthController *auth)
{
    // The connections are made only once the new controller is in place; rewire() first drops the
    // old controller's connections to this model.
    const auto wire = [this, auth] {
        connect(auth, &AuthController::isLoginChanged, this, &DrawerScreenModel::userChanged);
        connect(auth, &AuthController::userChanged, this, &DrawerScreenModel::userChanged);
    };
    if (!rewire(this, m_auth, auth, wire)) {
        return;
    }
    // userChanged is emitted here because the user map now comes from another controller; the
    // signal also rebuilds the rows.
    Q_EMIT authChanged();
    Q_EMIT userChanged();
}

void DrawerScreenModel::setHome(HomeController *home)
{
    if (!replaceDependency(m_home, home)) {
        return;
    }
    using Tab = HomeController::Tab;
    // The fixed entries are rebuilt for each new home, because the ticket entry depends on that
    // home's settings.
    m_entries = {
        {"home_text", Tab::Home, Screen::Home, QStringLiteral("house")},
        {"favorites", Tab::Account, Screen::Favorites, QStringLiteral("heart")},
        {"blog_text", Tab::Home, Screen::Blog, QStringLiteral("newspaper")},
        {"categories", Tab::Categories, Screen::Home, QStringLiteral("squares-four")},
        {"cart", Tab::Cart, Screen::Home, QStringLiteral("shopping-cart")},
        {"profile_text", Tab::Account, Screen::Home, QStringLiteral("user")},
    };
    // With a null home only the six base entries remain, and openEntry() refuses them while the
    // home is unset.
    if (home && json::truthy(json::at(home->settings(), "is_ticketing"))) {
        // The tab stays: back from the tickets shows the tab the menu was opened on.
        m_entries.append({"ticket", std::nullopt, Screen::Tickets, QStringLiteral("ticket")});
    }
    Q_EMIT homeChanged();
}

const Json &DrawerScreenModel::user() const
{
    // Static, so that the returned reference stays valid after the call.
    static const Json none = Json::object();
    return m_auth ? m_auth->user() : none;
}

void DrawerScreenModel::closeMenu() const
{
    if (m_sideMenu) {
        m_sideMenu->requestClose();
    }
}

bool DrawerScreenModel::signedIn() const
{
    return m_auth && m_auth->isLogin();
}

QString DrawerScreenModel::avatar() const
{
    return json::text(user(), "avatar");
}

QString DrawerScreenModel::displayName() const
{
    return json::text(user(), "display_name");
}

QString DrawerScreenModel::username() const
{
    return json::text(user(), "username");
}

QString DrawerScreenModel::headerImage() const
{
    return m_home ? m_home->mediaEntry(QStringLiteral("bg_drawer")) : QString();
}

QColor DrawerScreenModel::headerText() const
{
    // Falls back to white when there is no home or colorOr() does not take the c_drawer text.
    return colorOr(m_home ? json::text(m_home->colors(), "c_drawer") : QString(), QColor(Qt::white));
}

QString DrawerScreenModel::signInText() const
{
    return word(QStringLiteral("text_login_btn"));
}

QStringList DrawerScreenModel::menuEntries() const
{
    QStringList out;
    if (!m_home) {
        return out;
    }
    for (const auto &item : m_home->menuList()) {
        out << json::text(item, "title");
    }
    return out;
}

QStringList DrawerScreenModel::socials() const
{
    QStringList out;
    if (!m_home) {
        return out;
    }
    for (const auto &item : m_home->listSocial()) {
        out << json::text(item, "img");
    }
    return out;
}

void DrawerScreenModel::openHeader() const
{
    if (unset(this, m_home, "home")) {
        return;
    }
    m_home->setTab(HomeController::Tab::Account);
    closeMenu();
    // A signed-out shopper is sent to the home screen with the account tab chosen.
    Navigator::instance()->pushPlatform(signedIn() ? Screen::EditProfile : Screen::Home);
}

void DrawerScreenModel::openEntry(int index) const
{
    // A negative row passed on by activate() ends up here and is ignored.
    if (index < 0 || index >= m_entries.size() || unset(this, m_home, "home")) {
        return;
    }
    const Entry &e = m_entries[index];
    if (e.tab) {
        m_home->setTab(*e.tab);
    }
    closeMenu();
    Navigator::instance()->pushPlatform(e.screen);
}

void DrawerScreenModel::openMenu(int index) const
{
    if (unset(this, m_home, "home")) {
        return;
    }
    const Json &list = m_home->menuList();
    // The index is checked again here because QML can call openMenu() directly with any index.
    if (!list.is_array() || index < 0 || index >= int(list.size())) {
        return;
    }
    // Put away first: left open it would cover the screen it opens.
    closeMenu();
    const Json &item = listAt(list, index);
    const QString type = json::text(item, "type");
    const QVariant value = json::toVariant(json::at(item, "value"));
    if (type == QLatin1String("product")) {
        links::follow(links::product(variantText(value)));
    } else if (type == QLatin1String("link")) {
        // Still through the URL policy: a menu entry is the shop's data, not ours.
        PlatformServices::openUrl(QUrl(variantText(value)), true);
    } else {
        // Any other type goes through the shared link targets, with the value left as it came.
        links::follow(links::target(type, value));
    }
}

void DrawerScreenModel::openSocial(int index) const
{
    if (unset(this, m_home, "home")) {
        return;
    }
    PlatformServices::openUrl(QUrl(json::text(listAt(m_home->listSocial(), index), "link")), true);
}

void DrawerScreenModel::signOut() const
{
    // Only a signed-in shopper is offered it.
    if (!signedIn() || unset(this, m_home, "home")) {
        return;
    }
    // The session ends before the tab and the screen stack change.
    m_auth->signOut();
    m_home->setTab(HomeController::Tab::Home);
    closeMenu();
    // The signed-in screens beneath go too: the home screen fixes its tabs when it is built.
    Navigator::instance()->clearAndPushHome();
}

void DrawerScreenModel::setSideMenu(SideMenu *sideMenu)
{
    // No signal is sent when the same menu is set again.
    if (replaceDependency(m_sideMenu, sideMenu)) {
        Q_EMIT sideMenuChanged();
    }
}
