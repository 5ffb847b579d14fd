/*
 * Each QML singleton factory here gives the engine the matching object of the AppRoot attached to
 * it. One template does the work, taking the root's accessor as a member-function pointer. If no
 * root is attached when QML first asks for a singleton, the factory returns null.
 */
#include "root/qml_singletons.h"

#include "core/qml_singleton.h"
#include "root/app_root.h"

#include <QQmlEngine>

namespace {
// `member` is one of AppRoot's const reference accessors, such as &AppRoot::cart. The object's
// address is passed through qmlSingleton.
template<class T>
T *fromRoot(QQmlEngine *engine, T &(AppRoot::*member)() const)
{
    AppRoot *root = AppRoot::of(engine);
    // The QQmlEngine converts to the QJSEngine pointer that AppRoot::of takes. With no root
    // attached the result is null.
    return root ? qmlSingleton(&(root->*member)()) : nullptr;
}
} // namespace

AuthController *AuthControllerSingleton::create(QQmlEngine *engine, QJSEngine *)
{
    return fromRoot(engine, &AppRoot::auth);
}

HomeController *HomeControllerSingleton::create(QQmlEngine *engine, QJSEngine *)
{
    return fromRoot(engine, &AppRoot::home);
}

CartController *CartControllerSingleton::create(QQmlEngine *engine, QJSEngine *)
{
    return fromRoot(engine, &AppRoot::cart);
}

CategoriesController *CategoriesControllerSingleton::create(QQmlEngine *engine, QJSEngine *)
{
    return fromRoot(engine, &AppRoot::categories);
}

MyAccountController *MyAccountControllerSingleton::create(QQmlEngine *engine, QJSEngine *)
{
    return fromRoot(engine, &AppRoot::account);
}

CheckoutController *CheckoutControllerSingleton::create(QQmlEngine *engine, QJSEngine *)
{
    return fromRoot(engine, &AppRoot::checkout);
}

TicketController *TicketControllerSingleton::create(QQmlEngine *engine, QJSEngine *)
{
    return fromRoot(engine, &AppRoot::tickets);
}

ShopStart *ShopStartSingleton::create(QQmlEngine *engine, QJSEngine *)
{
    return fromRoot(engine, &AppRoot::shopStart);
}

OrderPlacement *OrderPlacementSingleton::create(QQmlEngine *engine, QJSEngine *)
{
    return fromRoot(engine, &AppRoot::orders);
}

SideMenu *SideMenuSingleton::create(QQmlEngine *engine, QJSEngine *)
{
    return fromRoot(engine, &AppRoot::sideMenu);
}

AccountSummary *AccountSummarySingleton::create(QQmlEngine *engine, QJSEngine *)
{
    return fromRoot(engine, &AppRoot::summary);
}

IncomingLinks *IncomingLinksSingleton::create(QQmlEngine *engine, QJSEngine *)
{
    return fromRoot(engine, &AppRoot::links);
}
