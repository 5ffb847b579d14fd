#include "core/routes.h"

#include <array>

namespace routes {
namespace {

using enum Kind;
using enum Need;

// Each of these takes the key "id" and hands it to the property named here; screens that share a
// list, such as SubCategory and BlogCategory, fill the same property.
constexpr Argument kCategory[] = {{"id", Id, "categoryId"}};
constexpr Argument kProduct[] = {{"id", Id, "productId"}};
constexpr Argument kPost[] = {{"id", Id, "postId"}};
constexpr Argument kPage[] = {{"id", Id, "pageId"}};
constexpr Argument kChat[] = {{"id", Id, "account"}};
// The product page's title heads the form for a review.
constexpr Argument kReviews[] = {{"id", Id, "productId"}, {"title", Text, "productTitle", Optional}};
// Right after the splash the home screen grows into place.
constexpr Argument kHome[] = {{"scaleIn", Flag, "scaleIn", Optional}};
// The product screen hands its loaded model to the page it shows.
constexpr Argument kProductPage[] = {{"loader", Object, "loader", Optional}};
// Shared by the password and both register screens, and required by each of them.
constexpr Argument kUsername[] = {{"username", Text, "username"}};
// `data` is the shop's answer about the code it sent; an item's `data` is its children.
constexpr Argument kCode[] = {{"username", Text, "username"}, {"method", Text, "method"}, {"data", Any, "codeDetails"}};
// Like the code screen's list without "method".
constexpr Argument kNewPassword[] = {{"username", Text, "username"}, {"data", Any, "codeDetails"}};
// The thank-you screen takes the placed order of any type, while the order screen below requires
// an object.
constexpr Argument kPlacedOrder[] = {{"order", Any, "order"}};
constexpr Argument kOrder[] = {{"order", Map, "order"}};
// A ticket must be an object; holds also lets a gadget value through here.
constexpr Argument kTicket[] = {{"ticket", Map, "ticket"}};

// In the order of the enum; the check below holds it there.
constexpr std::array kRoutes{
    Route{Screen::Splash, "splash/SplashScreen.qml", "SplashScreen", {}},
    Route{Screen::Home, "home/HomeScreen.qml", "HomeScreen", kHome},
    Route{Screen::Front, "fronts/FrontScreen.qml", "FrontScreen", {}},
    Route{Screen::Categories, "category_screen/CategoriesScreen.qml", "CategoriesScreen", {}},
    Route{Screen::SubCategory, "category_screen/SubCategory.qml", "SubCategory", kCategory},
    Route{Screen::Search, "search/SearchScreen.qml", "SearchScreen", {}},
    Route{Screen::Product, "products/Product.qml", "Product", kProduct},
    Route{Screen::SimpleProduct, "products/SimpleProduct.qml", "SimpleProduct", kProductPage},
    Route{Screen::VariableProduct, "products/VariableProduct.qml", "VariableProduct", kProductPage},
    Route{Screen::ProductComments, "comments/ListCommentProduct.qml", "ListCommentProduct", kReviews},
    Route{Screen::Goftino, "goftino/Goftino.qml", "Goftino", kChat},
    Route{Screen::Auth, "auth/AuthScreen.qml", "AuthScreen", {}},
    Route{Screen::Login, "auth/LoginScreen.qml", "LoginScreen", {}},
    Route{Screen::Password, "auth/PasswordScreen.qml", "PasswordScreen", kUsername},
    Route{Screen::Register, "auth/RegisterScreen.qml", "RegisterScreen", kUsername},
    Route{Screen::RegisterSms, "auth/RegisterScreenSMS.qml", "RegisterScreenSMS", kUsername},
    Route{Screen::CodeVerification, "auth/CodeVerification.qml", "CodeVerification", kCode},
    Route{Screen::PasswordRecovery, "auth/PasswordRecovery.qml", "PasswordRecovery", {}},
    Route{Screen::SetPassword, "auth/SetPassword.qml", "SetPassword", kNewPassword},
    Route{Screen::Drawer, "drawer/DrawerScreen.qml", "DrawerScreen", {}},
    Route{Screen::Page, "page/PageScreen.qml", "PageScreen", kPage},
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
    Route{Screen::BlogCategory, "blog/CategoryScreen.qml", "CategoryScreen", kCategory},
    Route{Screen::Post, "blog/PostScreen.qml", "PostScreen", kPost},
    Route{Screen::PostComments, "blog/ListCommentPost.qml", "ListCommentPost", kPost},
    Route{Screen::Tickets, "ticket/TicketsList.qml", "TicketsList", {}},
    Route{Screen::NewTicket, "ticket/NewTicketScreen.qml", "NewTicketScreen", {}},
    Route{Screen::Ticket, "ticket/TicketScreen.qml", "TicketScreen", kTicket},
};

// Row i must name screen i, and the row count must be Ticket's number plus one, so a row out of
// place or a count that differs fails the build; a row with empty arguments refuses every key a
// push carries.
constexpr bool inEnumOrder()
{
    for (std::size_t i = 0; i < kRoutes.size(); ++i) {
        if (std::size_t(kRoutes[i].screen) != i) {
            return false;
        }
    }
    // Ticket is number 39, so exactly 40 rows pass.
    return std::size_t(Screen::Ticket) + 1 == kRoutes.size();
}
static_assert(inEnumOrder(), "one row per screen, in the order of the enum");

} // namespace

std::span<const Route> table()
{
    // A span over the constant array, valid for the whole run.
    return kRoutes;
}

const Route *route(Screen screen)
{
    // QML hands over a plain number: one outside the enum has no row.
    const auto row = std::size_t(screen);
    // A negative number turned into size_t wraps to a huge value and fails this bound too, so -1
    // gives null.
    return row < kRoutes.size() ? &kRoutes[row] : nullptr;
}

QString name(Screen screen)
{
    const Route *r = route(screen);
    // An unknown number still gets a name for logs: 57 gives "screen 57".
    return r ? QString::fromLatin1(r->name) : QStringLiteral("screen %1").arg(int(screen));
}

std::optional<Screen> fromName(QStringView name)
{
    // The match is exact and case-sensitive: "Product" gives Screen::Product, "product" gives
    // nothing.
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
    // The row's file is joined to the screens folder of the resources, so Product gives a qrc URL
    // ending in products/Product.qml.
    return r ? QUrl(QStringLiteral("qrc:/Orvanta/qml/screens/") + QLatin1String(r->file)) : QUrl();
}

} // namespace routes
