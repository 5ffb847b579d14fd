#include "screens/profile/order_view.h"

#include "core/config.h"
#include "core/helpers.h"

QVariantMap orderView(const Json &order)
{
    QVariantList lines;
    for (const Json &line : json::at(order, "products")) {
        if (line.is_object()) {
            lines << QVariantMap{{QStringLiteral("title"), json::text(line, "title")},
                                 {QStringLiteral("quantity"), json::text(line, "quantity")},
                                 {QStringLiteral("total"), json::text(line, "total")}};
        }
    }
    return {{QStringLiteral("id"), json::text(order, "id")},
            {QStringLiteral("date"), json::text(order, "date")},
            {QStringLiteral("total"), json::text(order, "total")},
            {QStringLiteral("status_t"), json::text(order, "status_t")},
            {QStringLiteral("payment_method"), json::text(order, "payment_method")},
            {QStringLiteral("products"), lines}};
}

QVariantList orderViews(const Json &orders)
{
    QVariantList out;
    if (orders.is_array()) {
        for (const Json &o : orders) {
            if (o.is_object()) {
                out << orderView(o);
            }
        }
    }
    return out;
}

QString paymentLabel(const char *wordKey)
{
    const QString w = word(QLatin1String(wordKey));
    if (!w.isEmpty()) {
        return w;
    }
    return Config::isFa() ? QStringLiteral("روش پرداخت") : QStringLiteral("Payment method");
}
