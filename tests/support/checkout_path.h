#pragma once

#include "models/product_card_info.h"

#include <QList>

class AppRoot;
class QObject;
class QQuickWindow;

// The cart's suggestions that a quick add can take: a variable product needs its choices.
[[nodiscard]] QList<ProductCardInfo> simpleSuggestions(const QObject *cart);

// The view model named `name` on the screen at the top of the app's stack; null when the top
// screen has none.
[[nodiscard]] QObject *topModel(QQuickWindow *window, const char *name);

// A signed-in app on the cart tab with `count` of the empty cart's simple suggestions added by
// quick add; the cart screen's view model once it shows them, null when it could not.
[[nodiscard]] QObject *fillCart(const AppRoot &root, QQuickWindow *window, int count = 2);
// From a signed-in app to the checkout screen: `count` of the empty cart's simple suggestions
// in the cart, the buyer's details filled in and the last shipping method chosen, all through
// the view models. True once the checkout screen is on top.
[[nodiscard]] bool reachCheckoutScreen(const AppRoot &root, QQuickWindow *window, int count = 2);
// The second half of that path: from the checkout form on top to the checkout screen.
[[nodiscard]] bool formToCheckoutScreen(QQuickWindow *window);
