#pragma once

#include "core/json.h"
#include "models/value_rows.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

// One line of an order: what was bought, how many, and what it came to.
struct OrderLine
{
    QString title;
    QString quantity;
    QString total;
    static auto fields()
    {
        return std::tuple{field("title", &OrderLine::title), field("quantity", &OrderLine::quantity),
                          field("total", &OrderLine::total)};
    }
};

// An order as the cards show it, read once from the shop's order map (`id`, `date`, `total`,
// `status_t`, `payment_method`, `products`). Every value is display text; a missing or
// malformed one reads as the empty text. A row of the orders list, and the one order of the
// details and thank-you screens.
class Order
{
    Q_GADGET
    QML_VALUE_TYPE(order)
    // The shop's order id, shown as its number (`id` is not a name a QML property may take).
    Q_PROPERTY(QString number MEMBER number)
    Q_PROPERTY(QString date MEMBER date)
    Q_PROPERTY(QString total MEMBER total)
    // The state in the shop's words.
    Q_PROPERTY(QString statusText MEMBER statusText)
    Q_PROPERTY(QString paymentMethod MEMBER paymentMethod)
    // In the shop's order; entries that are not maps are left out.
    Q_PROPERTY(ValueRows *lines READ lineRows)

public:
    [[nodiscard]] static Order read(const Json &order);
    [[nodiscard]] ValueRows *lineRows() const { return lines.get(); }

    QString number;
    QString date;
    QString total;
    QString statusText;
    QString paymentMethod;
    NestedRows<RowsOf<OrderLine>> lines;

    static auto fields()
    {
        return std::tuple{field("number", &Order::number), field("date", &Order::date), field("total", &Order::total),
                          field("statusText", &Order::statusText), field("paymentMethod", &Order::paymentMethod),
                          field("lines", &Order::lines)};
    }
};

// The orders of a list in the order received; entries that are not maps are left out.
[[nodiscard]] std::vector<Order> readOrders(const Json &orders);
// The shop's map of the `row`th order of that same reading; null when there is none.
[[nodiscard]] const Json *orderAt(const Json &orders, int row);

// The payment row's label: the word, or the built-in text when the shop has none.
[[nodiscard]] QString paymentLabel(const char *wordKey);
