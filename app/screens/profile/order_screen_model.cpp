/*
 * Holds one order for the details screen: setSource keeps the pushed map and parses it into an
 * Order, and orderChanged announces both.
 */
#include "screens/profile/order_screen_model.h"

OrderScreenModel::OrderScreenModel(QObject *parent)
    : QObject(parent)
    , m_order(Order::read(Json::object()))
{
}

void OrderScreenModel::setSource(const QVariantMap &order)
{
    m_source = order;
    m_order = Order::read(json::fromVariant(order));
    Q_EMIT orderChanged();
}

QString OrderScreenModel::title() const
{
    return QStringLiteral("# ") + m_order.number;
}

QString OrderScreenModel::paymentLabel()
{
    return ::paymentLabel("text_payment_method");
}
