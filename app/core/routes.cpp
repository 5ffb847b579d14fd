#include "core/routes.h"

#include <QJSValue>

#include <array>

namespace routes {
namespace {

using enum Kind;

constexpr Argument kId[] = {{"id", Id}};
constexpr Argument kUsername[] = {{"username", Text}};
constexpr Argument kCode[] = {{"username", Text}, {"method", Text}, {"data", Any}};
constexpr Argument kNewPassword[] = {{"username", Text}, {"data", Any}};
constexpr Argument kPlacedOrder[] = {{"order", Any}};
constexpr Argument kOrder[] = {{"order", Map}};
constexpr Argument kTicket[] = {{"ticket", Map}};

// In the order of the enum; the check below holds it there.
constexpr std::array kRoutes{
    Route{Screen::Splash, "splash/SplashScreen.qml", "SplashScreen", {}},
    Route{Screen::Home, "home/HomeScreen.qml", "HomeScreen", {}},
    Route{Screen::Front, "fronts/FrontScreen.qml", "FrontScreen", {}},
    Route{Screen::Categories, "category_screen/CategoriesScreen.qml", "CategoriesScreen", {}},
    Route{Screen::SubCategory, "category_screen/SubCategory.qml", "SubCategory", kId},
    Route{Screen::Search, "search/SearchScreen.qml", "SearchScreen", {}},
    Route{Screen::Product, "products/Product.qml", "Product", kId},
    Route{Screen::SimpleProduct, "products/SimpleProduct.qml", "SimpleProduct", {}},
    Route{Screen::VariableProduct, "products/VariableProduct.qml", "VariableProduct", {}},
    Route{Screen::ProductComments, "comments/ListCommentProduct.qml", "ListCommentProduct", kId},
    Route{Screen::Goftino, "goftino/Goftino.qml", "Goftino", kId},
    Route{Screen::Auth, "auth/AuthScreen.qml", "AuthScreen", {}},
    Route{Screen::Login, "auth/LoginScreen.qml", "LoginScreen", {}},
    Route{Screen::Password, "auth/PasswordScreen.qml", "PasswordScreen", kUsername},
    Route{Screen::Register, "auth/RegisterScreen.qml", "RegisterScreen", kUsername},
    Route{Screen::RegisterSms, "auth/RegisterScreenSMS.qml", "RegisterScreenSMS", kUsername},
    Route{Screen::CodeVerification, "auth/CodeVerification.qml", "CodeVerification", kCode},
    Route{Screen::PasswordRecovery, "auth/PasswordRecovery.qml", "PasswordRecovery", {}},
    Route{Screen::SetPassword, "auth/SetPassword.qml", "SetPassword", kNewPassword},
    Route{Screen::Drawer, "drawer/DrawerScreen.qml", "DrawerScreen", {}},
    Route{Screen::Page, "page/PageScreen.qml", "PageScreen", kId},
    Route{Screen::Cart, "checkout/CartScreen.qml", "CartScreen", {}},
    Route{Screen::CheckoutForm, "checkout/CheckoutFormScreen.qml", "CheckoutFormScreen", {}},
    Route{Screen::Shipping, "checkout/Shipping.qml", "Shipping", {}},
    Route{Screen::Checkout, "checkout/CheckoutScreen.qml", "CheckoutScreen", {}},
    Route{Screen::ThankYou, "checkout/ThankYou.qml", "ThankYou", kPlacedOrder},
    Route{Screen::Orders, "profile/Orders.qml", "Orders", {}},
    Route{Screen::Profile, "profile/ProfileScreen.qml", "ProfileScreen", {}},
    Route{Screen::EditProfile, "profile/EditProfile.qml", "EditProfile", {}},
    Route{Screen::Order, "profile/OrderScreen.qml", "OrderScreen", kOrder},
    Route{Screen::Wallet, "profile/WalletScreen.qml", "WalletScreen", {}},
    Route{Screen::Favorites, "profile/FavoritesScreen.qml", "FavoritesScreen", {}},
    Route{Screen::Notifications, "profile/ListNotifications.qml", "ListNotifications", {}},
    Route{Screen::Blog, "blog/BlogScreen.qml", "BlogScreen", {}},
    Route{Screen::BlogCategory, "blog/CategoryScreen.qml", "CategoryScreen", kId},
    Route{Screen::Post, "blog/PostScreen.qml", "PostScreen", kId},
    Route{Screen::PostComments, "blog/ListCommentPost.qml", "ListCommentPost", kId},
    Route{Screen::Tickets, "ticket/TicketsList.qml", "TicketsList", {}},
    Route{Screen::NewTicket, "ticket/NewTicketScreen.qml", "NewTicketScreen", {}},
    Route{Screen::Ticket, "ticket/TicketScreen.qml", "TicketScreen", kTicket},
};

constexpr bool inEnumOrder()
{
    for (std::size_t i = 0; i < kRoutes.size(); ++i) {
        if (std::size_t(kRoutes[i].screen) != i) {
            return false;
        }
    }
    return std::size_t(Screen::Ticket) + 1 == kRoutes.size();
}
static_assert(inEnumOrder(), "one row per screen, in the order of the enum");

bool holds(Kind kind, const QVariant &value)
{
    if (value.isNull()) {
        return true;
    }
    switch (kind) {
    case Id:
        switch (value.typeId()) {
        case QMetaType::QString:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Double:
            return true;
        default:
            return false;
        }
    case Text:
        return value.typeId() == QMetaType::QString;
    case Map:
        if (value.metaType() == QMetaType::fromType<QJSValue>()) {
            const auto js = value.value<QJSValue>();
            return js.isObject() && !js.isArray();
        }
        // A value type read from the shop's answer (a ticket) is an object with named fields too.
        return value.typeId() == QMetaType::QVariantMap || value.typeId() == QMetaType::QVariantHash
            || value.metaType().flags().testFlag(QMetaType::IsGadget);
    case Any:
        return true;
    }
    return false;
}

const char *kindName(Kind kind)
{
    switch (kind) {
    case Id:
        return "a number or a text";
    case Text:
        return "a text";
    case Map:
        return "an object";
    case Any:
        break;
    }
    return "anything";
}

} // namespace

std::span<const Route> table()
{
    return kRoutes;
}

const Route *route(Screen screen)
{
    // QML hands over a plain number: one outside the enum has no row.
    const auto row = std::size_t(screen);
    return row < kRoutes.size() ? &kRoutes[row] : nullptr;
}

QString name(Screen screen)
{
    const Route *r = route(screen);
    return r ? QString::fromLatin1(r->name) : QStringLiteral("screen %1").arg(int(screen));
}

std::optional<Screen> fromName(QStringView name)
{
    for (const Route &r : kRoutes) {
        if (name == QLatin1String(r.name)) {
            return r.screen;
        }
    }
    return std::nullopt;
}

QUrl url(Screen screen)
{
    const Route *r = route(screen);
    return r ? QUrl(QStringLiteral("qrc:/Orvanta/qml/screens/") + QLatin1String(r->file)) : QUrl();
}

QString missing(Screen screen, const QVariantMap &args)
{
    const Route *r = route(screen);
    if (!r) {
        return QStringLiteral("no such screen");
    }
    for (const Argument &a : r->required) {
        const QString key = QLatin1String(a.key);
        const auto it = args.constFind(key);
        if (it == args.constEnd()) {
            return QStringLiteral("no \"%1\"").arg(key);
        }
        if (!holds(a.kind, *it)) {
            return QStringLiteral("\"%1\" as %2, not %3")
                .arg(key, QLatin1String(it->metaType().name()), QLatin1String(kindName(a.kind)));
        }
    }
    return {};
}

} // namespace routes
