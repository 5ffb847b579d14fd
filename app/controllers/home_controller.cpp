/*
 * Holds the shop's start-up data for the front screen. Words, colours and settings go into the
 * process-wide ShopData singleton; media, app, the lists, restData, heightSlider and pages stay in
 * this controller's own fields. The map and list setters replace the whole value, turning a
 * wrong-typed value into an empty map or list, and emit their signal on every call. setTab,
 * setIsSvg and setHeightSlider emit only on a real change. showAddToCart combines a setting with
 * the signed-in user's roles from AuthController, and is signalled again when either of them
 * changes.
 */
#include "controllers/home_controller.h"

#include "controllers/auth_controller.h"
#include "core/shop_data.h"
#include "core/web_picture.h"

namespace {
// Anything that is not a JSON object, null included, becomes an empty object, so readers can look
// up keys without checking the type first.
Json mapOrEmpty(Json j)
{
    return j.is_object() ? std::move(j) : Json::object();
}

// A value that is not an array, such as null or an object, becomes an empty array; an array is
// moved through unchanged.
Json listOrEmpty(Json j)
{
    return j.is_array() ? std::move(j) : Json::array();
}
} // namespace

HomeController::HomeController(AuthController &auth, QObject *parent)
    : QObject(parent)
    , m_auth(auth)
{
    // ShopData outlives controllers, so words, colours and settings left by an earlier controller
    // are dropped before anything new is set.
    ShopData::instance().clear();
    // Whether prices show depends on the signed-in person's roles.
    connect(&m_auth, &AuthController::userChanged, this, &HomeController::showAddToCartChanged);
}

HomeController::~HomeController()
{
    // The next controller (tests start each case afresh) starts from nothing too.
    ShopData::instance().clear();
}


// Emits only on a real change, so assigning the current tab again wakes no QML bindings.
void HomeController::setTab(Tab tab)
{
    if (m_tab != tab) {
        m_tab = tab;
        Q_EMIT tabChanged();
    }
}

void HomeController::setIsSvg(bool v)
{
    if (m_isSvg != v) {
        m_isSvg = v;
        Q_EMIT isSvgChanged();
    }
}

const Json &HomeController::words() const
{
    return ShopData::instance().words();
}

// There is no equality check: every call emits wordsChanged, even when the new map equals the old
// one.
void HomeController::setWords(Json map)
{
    ShopData::instance().setWords(std::move(map));
    Q_EMIT wordsChanged();
}

const Json &HomeController::colors() const
{
    return ShopData::instance().colors();
}

void HomeController::setColors(Json map)
{
    ShopData::instance().setColors(std::move(map));
    Q_EMIT colorsChanged();
}

const Json &HomeController::settings() const
{
    return ShopData::instance().settings();
}

void HomeController::setSettings(Json map)
{
    ShopData::instance().setSettings(std::move(map));
    Q_EMIT settingsChanged();
    // The shop's role restriction is one of the settings.
    Q_EMIT showAddToCartChanged();
}

void HomeController::setMedia(Json map)
{
    m_media = mapOrEmpty(std::move(map));
    Q_EMIT mediaChanged();
}

void HomeController::setApp(Json map)
{
    m_app = mapOrEmpty(std::move(map));
    Q_EMIT appChanged();
}

void HomeController::setSlides(Json list)
{
    m_slides = listOrEmpty(std::move(list));
    Q_EMIT slidesChanged();
}

void HomeController::setListSocial(Json list)
{
    m_listSocial = listOrEmpty(std::move(list));
    Q_EMIT listSocialChanged();
}

void HomeController::setScrollsMenu(Json list)
{
    m_scrollsMenu = listOrEmpty(std::move(list));
    Q_EMIT scrollsMenuChanged();
}

void HomeController::setCats(Json list)
{
    m_cats = listOrEmpty(std::move(list));
    Q_EMIT catsChanged();
}

void HomeController::setSort(Json list)
{
    m_sort = listOrEmpty(std::move(list));
    Q_EMIT sortChanged();
}

void HomeController::setMenuList(Json list)
{
    m_menuList = listOrEmpty(std::move(list));
    Q_EMIT menuListChanged();
}

void HomeController::setLastPosts(Json list)
{
    m_lastPosts = listOrEmpty(std::move(list));
    Q_EMIT lastPostsChanged();
}

void HomeController::setRestData(Json map)
{
    m_restData = mapOrEmpty(std::move(map));
    Q_EMIT restDataChanged();
}

// Comparing an unset optional with any text, even empty text, counts as a change. The first call
// therefore always stores and emits, and later calls emit only when the text differs.
void HomeController::setHeightSlider(const QString &text)
{
    if (m_heightSlider != text) {
        m_heightSlider = text;
        Q_EMIT heightSliderChanged();
    }
}

// After any call, pages() holds a value, which is an object even when the server sent something
// else; before the first call it holds none.
void HomeController::setPages(Json map)
{
    m_pages = mapOrEmpty(std::move(map));
    Q_EMIT pagesChanged();
}

QString HomeController::word(const QString &key) const
{
    return ShopData::instance().word(key);
}

// Looks the key up in the media map, turns the entry into text and passes that through webPicture.
QString HomeController::mediaEntry(const QString &key) const
{
    return webPicture(json::text(json::at(m_media, key.toStdString())));
}

// The outcome runs in this order: an empty restriction lets everyone see the button; otherwise a
// user with no role is refused; a single non-array role is compared as text; an array refuses when
// any string role matches. With restrict_role_shop "customer", the roles ["admin","customer"] give
// false and the role "admin" gives true.
bool HomeController::showAddToCart() const
{
    const Json &entry = json::at(settings(), "restrict_role_shop");
    // A missing entry reads as the text "null", which is a restriction like any other role.
    const std::string restricted = entry.is_null() ? std::string("null") : json::text(entry).toStdString();
    if (restricted.empty()) {
        return true;
    }
    const Json &roles = json::at(m_auth.user(), "role");
    // While any restriction is set, a user with no role entry is always refused.
    if (roles.is_null()) {
        return false;
    }
    if (!roles.is_array()) {
        return json::text(roles).toStdString() != restricted;
    }
    // Only string elements are compared, so a numeric role never matches the restriction.
    for (const auto &role : roles) {
        if (role.is_string() && role.get_ref<const std::string &>() == restricted) {
            return false;
        }
    }
    return true;
}
