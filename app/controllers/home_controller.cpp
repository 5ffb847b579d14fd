#include "controllers/home_controller.h"

#include "controllers/auth_controller.h"
#include "controllers/cart_controller.h"
#include "core/locator.h"
#include "core/qml_singleton.h"

HomeController::HomeController(QObject *parent)
    : QObject(parent)
{
}

HomeController *HomeControllerForeign::create(QQmlEngine *, QJSEngine *)
{
    return qmlSingleton(Locator::get<HomeController>());
}

void HomeController::setTabIndex(int index)
{
    if (m_tabIndex != index) {
        m_tabIndex = index;
        Q_EMIT tabIndexChanged();
    }
}

void HomeController::setTotalCart(int count)
{
    Locator::get<CartController>()->setItemCount(count);
}

void HomeController::followItemCount(int count)
{
    if (m_totalCart != count) {
        m_totalCart = count;
        Q_EMIT totalCartChanged();
    }
}

void HomeController::setIsSvg(bool v)
{
    if (m_isSvg != v) {
        m_isSvg = v;
        Q_EMIT isSvgChanged();
    }
}

QString HomeController::word(const QString &key) const
{
    return json::text(json::at(words, key.toStdString()));
}

QString HomeController::mediaEntry(const QString &key) const
{
    return json::text(json::at(media, key.toStdString()));
}

bool HomeController::showAddToCart() const
{
    const Json &entry = json::at(settings, "restrict_role_shop");
    // A missing entry reads as the text "null", which is a restriction like any other role.
    const std::string restricted = entry.is_null() ? std::string("null") : json::text(entry).toStdString();
    if (restricted.empty()) {
        return true;
    }
    const Json &roles = json::at(Locator::get<AuthController>()->user, "role");
    if (roles.is_null()) {
        return false;
    }
    if (!roles.is_array()) {
        return json::text(roles).toStdString() != restricted;
    }
    for (const auto &role : roles) {
        if (role.is_string() && role.get_ref<const std::string &>() == restricted) {
            return false;
        }
    }
    return true;
}
