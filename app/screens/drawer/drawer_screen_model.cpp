#include "screens/drawer/drawer_screen_model.h"

#include "controllers/auth_controller.h"
#include "controllers/home_controller.h"
#include "core/helpers.h"
#include "core/locator.h"
#include "core/navigator.h"
#include "platform/platform_services.h"
#include "models/link_target.h"
#include "models/variant_text.h"
#include "screens/home/side_menu.h"

#include <QColor>

namespace {
HomeController *home()
{
    return Locator::get<HomeController>();
}

const Json &user()
{
    return Locator::get<AuthController>()->user();
}

const Json &listAt(const Json &list, int index)
{
    static const Json none;
    return list.is_array() && index >= 0 && index < int(list.size()) ? list[size_t(index)] : none;
}

const QString kHome = QStringLiteral("HomeScreen");
} // namespace

DrawerScreenModel::DrawerScreenModel(QObject *parent)
    : QObject(parent)
{
    auto *auth = Locator::get<AuthController>();
    connect(auth, &AuthController::isLoginChanged, this, &DrawerScreenModel::userChanged);
    connect(auth, &AuthController::userChanged, this, &DrawerScreenModel::userChanged);
    using Tab = HomeController::Tab;
    m_entries = {
        {"home_text", Tab::Home, kHome, QStringLiteral("house")},
        {"favorites", Tab::Account, QStringLiteral("FavoritesScreen"), QStringLiteral("heart")},
        {"blog_text", Tab::Home, QStringLiteral("BlogScreen"), QStringLiteral("newspaper")},
        {"categories", Tab::Categories, kHome, QStringLiteral("squares-four")},
        {"cart", Tab::Cart, kHome, QStringLiteral("shopping-cart")},
        {"profile_text", Tab::Account, kHome, QStringLiteral("user")},
    };
    if (json::truthy(json::at(home()->settings(), "is_ticketing"))) {
        // The tab stays: back from the tickets shows the tab the menu was opened on.
        m_entries.append({"ticket", std::nullopt, QStringLiteral("TicketsList"), QStringLiteral("ticket")});
    }
}

bool DrawerScreenModel::signedIn()
{
    return Locator::get<AuthController>()->isLogin();
}

QString DrawerScreenModel::avatar()
{
    return json::text(user(), "avatar");
}

QString DrawerScreenModel::displayName()
{
    return json::text(user(), "display_name");
}

QString DrawerScreenModel::username()
{
    return json::text(user(), "username");
}

QString DrawerScreenModel::headerImage()
{
    return home()->mediaEntry(QStringLiteral("bg_drawer"));
}

QColor DrawerScreenModel::headerText()
{
    return colorOr(json::text(home()->colors(), "c_drawer"), QColor(Qt::white));
}

QString DrawerScreenModel::signInText()
{
    return word(QStringLiteral("text_login_btn"));
}

QVariantList DrawerScreenModel::entries() const
{
    QVariantList out;
    for (const auto &e : m_entries) {
        out << QVariantMap{{QStringLiteral("label"), word(QLatin1String(e.word))}, {QStringLiteral("icon"), e.icon}};
    }
    return out;
}

QStringList DrawerScreenModel::menuEntries()
{
    QStringList out;
    for (const auto &item : home()->menuList()) {
        out << json::text(item, "title");
    }
    return out;
}

QString DrawerScreenModel::logoutText()
{
    return word(QStringLiteral("logout"));
}

QStringList DrawerScreenModel::socials()
{
    QStringList out;
    for (const auto &item : home()->listSocial()) {
        out << json::text(item, "img");
    }
    return out;
}

void DrawerScreenModel::openHeader() const
{
    home()->setTab(HomeController::Tab::Account);
    SideMenu::instance()->requestClose();
    Navigator::instance()->pushPlatform(signedIn() ? QStringLiteral("EditProfile") : kHome);
}

void DrawerScreenModel::openEntry(int index) const
{
    if (index < 0 || index >= m_entries.size()) {
        return;
    }
    const Entry &e = m_entries[index];
    if (e.tab) {
        home()->setTab(*e.tab);
    }
    SideMenu::instance()->requestClose();
    Navigator::instance()->pushPlatform(e.screen);
}

void DrawerScreenModel::openMenu(int index)
{
    const Json &list = home()->menuList();
    if (!list.is_array() || index < 0 || index >= int(list.size())) {
        return;
    }
    // Put away first: left open it would cover the screen it opens.
    SideMenu::instance()->requestClose();
    const Json &item = listAt(list, index);
    const QString type = json::text(item, "type");
    const QVariant value = json::toVariant(json::at(item, "value"));
    if (type == QLatin1String("product")) {
        links::follow(links::product(variantText(value)));
    } else if (type == QLatin1String("link")) {
        // Still through the URL policy: a menu entry is the shop's data, not ours.
        PlatformServices::openUrl(QUrl(variantText(value)), true);
    } else {
        links::follow(links::target(type, value));
    }
}

void DrawerScreenModel::openSocial(int index)
{
    PlatformServices::openUrl(QUrl(json::text(listAt(home()->listSocial(), index), "link")), true);
}

void DrawerScreenModel::signOut()
{
    // Only a signed-in shopper is offered it.
    if (!signedIn()) {
        return;
    }
    Locator::get<AuthController>()->signOut();
    home()->setTab(HomeController::Tab::Home);
    SideMenu::instance()->requestClose();
    // The signed-in screens beneath go too: the home screen fixes its tabs when it is built.
    Navigator::instance()->clearAndPushHome();
}
