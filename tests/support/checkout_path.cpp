/*
 * Drives the running app from an empty cart to the checkout screen for end-to-end tests. fillCart
 * opens the cart tab, adds simple suggested products one by one and waits for the cart to list
 * them. reachCheckoutScreen then continues to checkout, and formToCheckoutScreen fills the billing
 * form and picks a shipping method. Each step polls for up to kWait and returns null or false on a
 * timeout, logging where it stopped.
 */
#include "checkout_path.h"
#include "model_rows.h"

#include "controllers/cart_controller.h"
#include "controllers/home_controller.h"
#include "root/app_root.h"
#include "core/navigator.h"
#include "models/card_strip.h"
#include "screens/checkout/quick_add_cart_model.h"

#include <QAbstractItemModel>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtDebug>

namespace {

// Every poll in this file gives up after 10000 ms.
constexpr int kWait = 10000;

// Waits for the view model `name` on the top screen.
QObject *awaitModel(QQuickWindow *window, const char *name)
{
    QObject *found = nullptr;
    // The lambda stores each lookup in found, so a timeout leaves it null; the bool from qWaitFor
    // is discarded because found already carries the outcome.
    static_cast<void>(QTest::qWaitFor([&] { return (found = topModel(window, name)) != nullptr; }, kWait));
    return found;
}

// The list a view model hands its view, and a field of a row as a delegate reads it.
const QAbstractItemModel *rows(const QObject *model, const char *name)
{
    return qobject_cast<const QAbstractItemModel *>(model->property(name).value<QObject *>());
}

bool topIs(const char *screen)
{
    // value() gives an empty string when the stack is empty, so a depth of 0 reads as "not on top"
    // and never indexes out of range.
    return QTest::qWaitFor([screen] { return Navigator::instance()->screens().value(Navigator::instance()->depth() - 1)
                                              == QLatin1String(screen); },
                           kWait);
}

} // namespace

// Keeps only the non-variable products, in strip order, so a strip of 5 with 2 variable products
// gives 3; with no strip the list is empty.
QList<ProductCardInfo> simpleSuggestions(const QObject *cart)
{
    QList<ProductCardInfo> simple;
    auto *strip = cart->property("suggestions").value<CardStrip *>();
    for (int i = 0; strip && i < strip->products()->count(); ++i) {
        if (!strip->products()->at(i).variable) {
            simple << strip->products()->at(i);
        }
    }
    return simple;
}

QObject *topModel(QQuickWindow *window, const char *name)
{
    // Only the first StackView found is searched; a missing currentItem or no child of that
    // objectName returns null without trying other stacks.
    for (auto *item : window->findChildren<QQuickItem *>()) {
        if (!item->inherits("QQuickStackView")) {
            continue;
        }
        auto *screen = item->property("currentItem").value<QQuickItem *>();
        if (!screen) {
            return nullptr;
        }
        for (QObject *child : screen->findChildren<QObject *>()) {
            if (child->objectName() == QLatin1String(name)) {
                return child;
            }
        }
        return nullptr;
    }
    return nullptr;
}

QObject *fillCart(const AppRoot &root, QQuickWindow *window, int count)
{
    // Selects the cart tab, then resets the stack to home, so the cart screen's model becomes the
    // top one.
    root.home().setTab(HomeController::Tab::Cart);
    Navigator::instance()->clearAndPushHome();
    QObject *cart = awaitModel(window, "cartScreenModel");
    // Requires an empty cart first, so that afterwards it holds only the products added here.
    if (!cart || !QTest::qWaitFor([cart] { return cart->property("view").toInt() == 3 /* Empty */; }, kWait)) {
        qWarning() << "checkout path: no empty cart" << (cart ? cart->property("view").toInt() : -1);
        return nullptr;
    }
    const QList<ProductCardInfo> suggested = simpleSuggestions(cart);
    // For example, count 2 with a single simple suggestion fails here.
    if (suggested.size() < count) {
        qWarning() << "checkout path: too few suggestions" << suggested.size();
        return nullptr;
    }
    for (int i = 0; i < count; ++i) {
        // A fresh model for each product, wired to the session's controllers; each add must finish
        // before the next one starts.
        QuickAddCartModel quick;
        quick.setHome(&root.home());
        quick.setAuth(&root.auth());
        quick.setCart(&root.cart());
        quick.setProduct(suggested[i]);
        quick.add();
        if (!QTest::qWaitFor([&quick] { return !quick.busy(); }, kWait)) {
            return nullptr;
        }
    }
    // Reloads the cart so it lists the added products, then waits for the Items view with no
    // request in flight.
    QMetaObject::invokeMethod(cart, "load");
    if (!QTest::qWaitFor([cart] { return cart->property("view").toInt() == 2 /* Items */ && !cart->property("busy").toBool(); },
                         kWait)) {
        qWarning() << "checkout path: the cart shows no items";
        return nullptr;
    }
    return cart;
}

bool reachCheckoutScreen(const AppRoot &root, QQuickWindow *window, int count)
{
    QObject *cart = fillCart(root, window, count);
    if (!cart) {
        return false;
    }
    QMetaObject::invokeMethod(cart, "continueCheckout");
    return formToCheckoutScreen(window);
}

bool formToCheckoutScreen(QQuickWindow *window)
{
    // The form model is looked up only once the form screen is on top, and it must then reach its
    // Form view.
    QObject *form = topIs("CheckoutFormScreen") ? awaitModel(window, "checkoutFormModel") : nullptr;
    if (!form || !QTest::qWaitFor([form] { return form->property("view").toInt() == 2 /* Form */; }, kWait)) {
        qWarning() << "checkout path: no checkout form" << Navigator::instance()->screens();
        return false;
    }
    // The buyer's details: whatever the shop does not know yet.
    const QAbstractItemModel *fields = rows(form, "fields");
    for (int index = 0; fields && index < fields->rowCount(); ++index) {
        const QString key = field(fields, index, "key").toString();
        if (key == QLatin1String("billing_state") || key == QLatin1String("billing_city")) {
            // The first entry of the province's, then the city's drop-down.
            QMetaObject::invokeMethod(form, "select", Q_ARG(int, index), Q_ARG(int, 0));
        } else if (key == QLatin1String("billing_postcode")) {
            // Only the fields listed here are filled, each with a fixed value; any other field
            // keeps whatever the form already has.
            QMetaObject::invokeMethod(form, "setText", Q_ARG(int, index), Q_ARG(QString, QStringLiteral("1234567890")));
        } else if (key == QLatin1String("billing_address_1")) {
            QMetaObject::invokeMethod(form, "setText", Q_ARG(int, index), Q_ARG(QString, QStringLiteral("12 Spring Street")));
        } else if (key == QLatin1String("billing_phone")) {
            QMetaObject::invokeMethod(form, "setText", Q_ARG(int, index), Q_ARG(QString, QStringLiteral("09120000000")));
        }
    }
    // Saving must bring the Shipping screen to the top before its model is used.
    QMetaObject::invokeMethod(form, "save");
    if (!topIs("Shipping")) {
        qWarning() << "checkout path: no shipping screen" << Navigator::instance()->screens();
        return false;
    }
    QObject *shipping = awaitModel(window, "shippingModel");
    if (!shipping) {
        return false;
    }
    const QAbstractItemModel *methods = rows(shipping, "methods");
    if (!methods || methods->rowCount() == 0) {
        return false;
    }
    // Picks the last method, so with 3 methods the methodId of row 2 is chosen.
    shipping->setProperty("chosenId", field(methods, methods->rowCount() - 1, "methodId"));
    QMetaObject::invokeMethod(shipping, "send");
    // Succeeds only when the checkout screen is on top and its view model has been found.
    return topIs("CheckoutScreen") && awaitModel(window, "checkoutScreenModel");
}
