#pragma once

#include "core/json.h"

#include <QVariantList>
#include <QVariantMap>

// An order as the cards show it: the server's keys (`id`, `date`, `total`, `status_t`,
// `payment_method`, `products` with `title`, `quantity`, `total`), every value as display
// text. Reading an already converted map gives the same map.
[[nodiscard]] QVariantMap orderView(const Json &order);
// The order maps of a list; entries that are not maps are left out.
[[nodiscard]] QVariantList orderViews(const Json &orders);

// The payment row's label: the word, or the built-in text when the shop has none.
[[nodiscard]] QString paymentLabel(const char *wordKey);
