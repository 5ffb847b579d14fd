#pragma once

#include <memory>

class AccountSummary;
class AuthController;
class CartController;
class CategoriesController;
class CheckoutController;
class HomeController;
class IncomingLinks;
class MyAccountController;
class OrderPlacement;
class QJSEngine;
class QQmlEngine;
class ShopStart;
class SideMenu;
class TicketController;

// Every object that lives as long as the app, built in dependency order, each handed what it
// uses. A program (or a test) builds one and attaches it to its QML engine; the views' singletons
// are then this root's objects.
class AppRoot
{
public:
    AppRoot();
    ~AppRoot();
    AppRoot(const AppRoot &) = delete;
    AppRoot &operator=(const AppRoot &) = delete;

    [[nodiscard]] AuthController &auth() const { return *m_auth; }
    [[nodiscard]] HomeController &home() const { return *m_home; }
    [[nodiscard]] CartController &cart() const { return *m_cart; }
    [[nodiscard]] CategoriesController &categories() const { return *m_categories; }
    [[nodiscard]] MyAccountController &account() const { return *m_account; }
    [[nodiscard]] CheckoutController &checkout() const { return *m_checkout; }
    [[nodiscard]] TicketController &tickets() const { return *m_tickets; }
    [[nodiscard]] AccountSummary &summary() const { return *m_summary; }
    [[nodiscard]] ShopStart &shopStart() const { return *m_shopStart; }
    [[nodiscard]] OrderPlacement &orders() const { return *m_orders; }
    [[nodiscard]] IncomingLinks &links() const { return *m_links; }
    [[nodiscard]] SideMenu &sideMenu() const { return *m_sideMenu; }

    // From now on the singletons `engine` creates are this root's objects. The root must
    // outlive the engine.
    void attach(QQmlEngine &engine);
    // The root attached to `engine`; null, with a warning, when there is none.
    [[nodiscard]] static AppRoot *of(QJSEngine *engine);

private:
    // Declared in build order: each is destroyed before what it was handed.
    std::unique_ptr<AuthController> m_auth;
    std::unique_ptr<HomeController> m_home;
    std::unique_ptr<CartController> m_cart;
    std::unique_ptr<CategoriesController> m_categories;
    std::unique_ptr<MyAccountController> m_account;
    std::unique_ptr<CheckoutController> m_checkout;
    std::unique_ptr<TicketController> m_tickets;
    std::unique_ptr<AccountSummary> m_summary;
    std::unique_ptr<ShopStart> m_shopStart;
    std::unique_ptr<OrderPlacement> m_orders;
    std::unique_ptr<IncomingLinks> m_links;
    std::unique_ptr<SideMenu> m_sideMenu;
};
