/*
 * Reads the shop's order maps into Order values and finds an order's raw map by row. Both skip
 * entries that are not objects, so row numbers match between the two.
 */
#include "screens/profile/order_view.h"

#include "core/config.h"
#include "core/helpers.h"

Order Order::read(const Json &order)
{
    std::vector<OrderLine> lines;
    // Product entries that are not objects are skipped.
    for (const Json &line : json::at(order, "products")) {
        if (line.is_object()) {
            lines.push_back({json::text(line, "title"), json::text(line, "quantity"), json::text(line, "total")});
        }
    }
    Order out;
    out.number = json::text(order, "id");
    out.date = json::text(order, "date");
    out.total = json::text(order, "total");
    out.statusText = json::text(order, "status_t");
    out.paymentMethod = json::text(order, "payment_method");
    out.lines = nestedRows(std::move(lines));
    return out;
}

std::vector<Order> readOrders(const Json &orders)
{
    std::vector<Order> out;
    if (orders.is_array()) {
        for (const Json &o : orders) {
            if (o.is_object()) {
                out.push_back(Order::read(o));
            }
        }
    }
    return out;
}

const Json *orderAt(const Json &orders, int row)
{
    if (!orders.is_array() || row < 0) {
        return nullptr;
    }
    for (const Json &o : orders) {
        // row counts down only on object entries. For [{}, 5, {}], row 1 matches the third entry
        // because the number is passed over, just as readOrders leaves it out.
        if (o.is_object() && row-- == 0) {
            return &o;
        }
    }
    return nullptr;
}

QString paymentLabel(const char *wordKey)
{
    // The shop's word for the key wins; the built-in text is used only when that word is empty.
    const QString w = word(QLatin1String(wordKey));
    if (!w.isEmpty()) {
        return w;
    }
    return Config::isFa() ? QStringLiteral("روش پرداخت") : QStringLiteral("Payment method");
}
