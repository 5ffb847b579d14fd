/*
 * Registers each app-long object with QML as a singleton named after its class. Every struct is a
 * gadget that names the real type as foreign and supplies the static create the engine calls for
 * it, and each create is defined to return the AppRoot's object. Adding a singleton takes a struct
 * here, a create in the source and an accessor on AppRoot.
 */
#pragma once

#include "controllers/auth_controller.h"
#include "controllers/cart_controller.h"
#include "controllers/categories_controller.h"
#include "controllers/checkout_controller.h"
#include "controllers/home_controller.h"
#include "controllers/myaccount_controller.h"
#include "controllers/ticket_controller.h"
#include "screens/checkout/order_placement.h"
#include "screens/home/incoming_links.h"
#include "screens/home/side_menu.h"
#include "screens/profile/account_summary.h"
#include "screens/splash/shop_start.h"

#include <QtQml/qqmlregistration.h>

// Forward declarations are enough, since create only takes these engines by pointer.
class QQmlEngine;
class QJSEngine;

// The views' singletons: each is the object of the AppRoot attached to the engine, never one
// QML makes of its own.

struct AuthControllerSingleton
{
    // Q_GADGET gives the struct the meta-object the QML registration macros need. QML_FOREIGN
    // attaches the registration to AuthController itself, and QML_NAMED_ELEMENT makes QML see it
    // as AuthController rather than under the struct's name.
    Q_GADGET
    QML_FOREIGN(AuthController)
    QML_SINGLETON
    QML_NAMED_ELEMENT(AuthController)

public:
    // With QML_SINGLETON the engine calls this factory on first use and keeps the result for that
    // engine. The QJSEngine argument is left unnamed.
    static AuthController *create(QQmlEngine *engine, QJSEngine *);
};

// Each struct below repeats the same pattern for one AppRoot accessor.
struct HomeControllerSingleton
{
    Q_GADGET
    QML_FOREIGN(HomeController)
    QML_SINGLETON
    QML_NAMED_ELEMENT(HomeController)

public:
    static HomeController *create(QQmlEngine *engine, QJSEngine *);
};

struct CartControllerSingleton
{
    Q_GADGET
    QML_FOREIGN(CartController)
    QML_SINGLETON
    QML_NAMED_ELEMENT(CartController)

public:
    static CartController *create(QQmlEngine *engine, QJSEngine *);
};

struct CategoriesControllerSingleton
{
    Q_GADGET
    QML_FOREIGN(CategoriesController)
    QML_SINGLETON
    QML_NAMED_ELEMENT(CategoriesController)

public:
    static CategoriesController *create(QQmlEngine *engine, QJSEngine *);
};

struct MyAccountControllerSingleton
{
    Q_GADGET
    QML_FOREIGN(MyAccountController)
    QML_SINGLETON
    QML_NAMED_ELEMENT(MyAccountController)

public:
    static MyAccountController *create(QQmlEngine *engine, QJSEngine *);
};

struct CheckoutControllerSingleton
{
    Q_GADGET
    QML_FOREIGN(CheckoutController)
    QML_SINGLETON
    QML_NAMED_ELEMENT(CheckoutController)

public:
    static CheckoutController *create(QQmlEngine *engine, QJSEngine *);
};

struct TicketControllerSingleton
{
    Q_GADGET
    QML_FOREIGN(TicketController)
    QML_SINGLETON
    QML_NAMED_ELEMENT(TicketController)

public:
    static TicketController *create(QQmlEngine *engine, QJSEngine *);
};

struct ShopStartSingleton
{
    Q_GADGET
    QML_FOREIGN(ShopStart)
    QML_SINGLETON
    QML_NAMED_ELEMENT(ShopStart)

public:
    static ShopStart *create(QQmlEngine *engine, QJSEngine *);
};

struct OrderPlacementSingleton
{
    Q_GADGET
    QML_FOREIGN(OrderPlacement)
    QML_SINGLETON
    QML_NAMED_ELEMENT(OrderPlacement)

public:
    static OrderPlacement *create(QQmlEngine *engine, QJSEngine *);
};

struct SideMenuSingleton
{
    Q_GADGET
    QML_FOREIGN(SideMenu)
    QML_SINGLETON
    QML_NAMED_ELEMENT(SideMenu)

public:
    static SideMenu *create(QQmlEngine *engine, QJSEngine *);
};

struct AccountSummarySingleton
{
    Q_GADGET
    QML_FOREIGN(AccountSummary)
    QML_SINGLETON
    QML_NAMED_ELEMENT(AccountSummary)

public:
    static AccountSummary *create(QQmlEngine *engine, QJSEngine *);
};

struct IncomingLinksSingleton
{
    Q_GADGET
    QML_FOREIGN(IncomingLinks)
    QML_SINGLETON
    QML_NAMED_ELEMENT(IncomingLinks)

public:
    static IncomingLinks *create(QQmlEngine *engine, QJSEngine *);
};
