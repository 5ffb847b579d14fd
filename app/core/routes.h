#pragma once

#include <QObject>
#include <QString>
#include <QStringView>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <span>

// Every screen the stack shows or a screen embeds. In QML: Screens.Product. The QML "Screen"
// is already the base item of every screen, hence the plural there.
namespace Screens {
Q_NAMESPACE
QML_ELEMENT

enum class Screen {
    Splash,
    Home,
    Front,
    Categories,
    SubCategory,
    Search,
    Product,
    SimpleProduct,
    VariableProduct,
    ProductComments,
    Goftino,
    Auth,
    Login,
    Password,
    Register,
    RegisterSms,
    CodeVerification,
    PasswordRecovery,
    SetPassword,
    Drawer,
    Page,
    Cart,
    CheckoutForm,
    Shipping,
    Checkout,
    ThankYou,
    Orders,
    Profile,
    EditProfile,
    Order,
    Wallet,
    Favorites,
    Notifications,
    Blog,
    BlogCategory,
    Post,
    PostComments,
    Tickets,
    NewTicket,
    Ticket,
};
Q_ENUM_NS(Screen)

} // namespace Screens

using Screen = Screens::Screen;

namespace routes {

// What an argument holds. A null value passes: the shop may leave a field out, and the screen
// shows it as empty, as it always did.
enum class Kind {
    Id,     // a number or a text; the screen's property is a string
    Text,   // a text; a string
    Flag,   // true or false; a bool
    Map,    // an object; a var
    Any,    // as the shop sent it: the screen copes with whatever came; a var
    Object, // a QObject; a QtObject
};

enum class Need { Required, Optional };

// One argument of a screen: the key a push carries and the screen's property it fills. The
// keys stay what links, deep links and the shop's own ids use (`id`, which cannot name a QML
// property); the property says what the id is on that screen.
struct Argument
{
    const char *key;
    Kind kind;
    const char *property;
    Need need = Need::Required;
};

// One row of the route table.
struct Route
{
    Screen screen;
    const char *file;                    // under qml/screens
    const char *name;                    // the name logs, links' reports and tests know it by
    std::span<const Argument> arguments; // every key a push may carry
};

[[nodiscard]] std::span<const Route> table();
// Null for a number outside the enum (QML passes plain numbers).
[[nodiscard]] const Route *route(Screen screen);

[[nodiscard]] QString name(Screen screen);
[[nodiscard]] std::optional<Screen> fromName(QStringView name);
// Empty for a number outside the enum.
[[nodiscard]] QUrl url(Screen screen);

} // namespace routes
