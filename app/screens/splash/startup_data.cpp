/*
 * Unpacks the start-up answer into the home, auth and cart controllers. Each key is moved out of
 * the object as it is read, through take and its typed variants, so whatever remains at the end
 * goes whole to the home controller as rest data. A value of the wrong shape falls back to an
 * empty object, an empty list, zero or the text "null" instead of failing. Only a missing auth or
 * user stops the hand-over.
 */
#include "screens/splash/startup_data.h"

#include "controllers/auth_controller.h"
#include "controllers/cart_controller.h"
#include "controllers/home_controller.h"
#include "core/config.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Removes `key` and hands its value back; null when absent.
Json take(Json &data, const char *key)
{
    const auto it = data.find(key);
    if (it == data.end()) {
        return nullptr;
    }
    Json value = std::move(*it);
    data.erase(it);
    return value;
}

Json takeMap(Json &data, const char *key)
{
    Json v = take(data, key);
    // A value of another type, such as a list where a map is expected, is dropped just like an
    // absent one, and the key is still removed.
    return v.is_object() ? std::move(v) : Json::object();
}

Json takeList(Json &data, const char *key)
{
    Json v = take(data, key);
    return v.is_array() ? std::move(v) : Json::array();
}

int wholeNumber(const Json &j)
{
    if (j.is_number()) {
        // Clamped as a real number: a huge value must not become an integer unchecked.
        const double d = j.get<double>();
        // Example: 1e12 becomes 2147483647, 2.9 becomes 2 through the int conversion, and a
        // non-finite value becomes 0.
        return std::isfinite(d) ? int(std::clamp(d, double(std::numeric_limits<int>::min()),
                                                 double(std::numeric_limits<int>::max())))
                                : 0;
    }
    // Texts are trimmed first, so " 7 " gives 7. "7.5" or "abc" gives 0, because a failed
    // QString::toInt yields 0.
    return json::text(j).trimmed().toInt();
}

// The text form of any value, as the server would print it ("null" for null).
QString textForm(const Json &j)
{
    if (j.is_null()) {
        return QStringLiteral("null");
    }
    // Strings and numbers go through json::text. Objects and arrays are written as compact JSON
    // text.
    return j.is_primitive() ? json::text(j) : QString::fromStdString(j.dump());
}

bool flag(const Json &map, const char *key)
{
    return json::truthy(json::at(map, key));
}

} // namespace

bool distributeStartupData(Json data, HomeController &home, AuthController &auth, CartController &cart)
{
    // This is checked before anything is stored, so a rejected answer leaves every controller as
    // it was.
    if (!data.is_object() || !data.contains("auth") || !data.contains("user")) {
        return false;
    }
    home.setIsSvg(json::truthy(take(data, "is_svg")));
    home.setWords(takeMap(data, "words"));
    home.setApp(takeMap(data, "app"));
    home.setSettings(takeMap(data, "settings"));
    // This is read back from the settings just stored, so it must come after setSettings. A
    // missing or null is_fa counts as Persian; only a present false-like value turns it off.
    const Json &isFa = json::at(home.settings(), "is_fa");
    Config::setIsFa(isFa.is_null() || json::truthy(isFa));
    home.setColors(takeMap(data, "colors"));
    home.setMedia(takeMap(data, "media"));
    home.setMenuList(takeList(data, "menu_list"));
    cart.setItemCount(wholeNumber(take(data, "total_cart")));
    home.setSlides(takeList(data, "slides"));
    home.setScrollsMenu(takeList(data, "scrolls_menu"));
    home.setCats(takeList(data, "cats"));
    home.setSort(takeList(data, "sort"));
    home.setListSocial(takeList(data, "list_social"));
    home.setHeightSlider(textForm(take(data, "heightSlider")));
    home.setPages(takeMap(data, "pages"));
    home.setLastPosts(takeList(data, "last_posts"));

    const Json settings = takeMap(data, "auth");
    auth.setSettings({.add_displayname_field = flag(settings, "add_displayname_field"),
                      .is_displayname_required = flag(settings, "is_displayname_required"),
                      .activate_referral_code = flag(settings, "activate_referral_code"),
                      .is_sms_reg = flag(settings, "is_sms_reg"),
                      .is_on_time = flag(settings, "is_on_time"),
                      .support_contact = json::text(settings, "support_contact")});
    auth.setRequireAuthApp(flag(settings, "req_auth_app"));
    auth.setRegisterDisabled(flag(settings, "dis_register"));
    // The button captions come from the words table, which has only just arrived.
    auth.setLoginButtonText(home.word(QStringLiteral("text_login_btn")));
    auth.setCodeButtonText(home.word(QStringLiteral("code_verifcation_btn")));

    Json user = take(data, "user");
    // A user that is not an object, or is an empty object, is stored as an empty object, and an
    // empty user means signed out.
    auth.setUser(user.is_object() && !user.empty() ? std::move(user) : Json::object());
    auth.setIsLogin(!auth.user().empty());

    // This comes last, so the rest holds only the keys that no setter above took.
    home.setRestData(std::move(data));
    return true;
}
