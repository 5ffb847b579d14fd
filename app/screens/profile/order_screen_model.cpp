#include "screens/profile/order_screen_model.h"

#include "screens/profile/order_view.h"

void OrderScreenModel::setOrder(const QVariantMap &order)
{
    m_order = orderView(json::fromVariant(order));
    Q_EMIT orderChanged();
}

QString OrderScreenModel::title() const
{
    return QStringLiteral("# ") + m_order.value(QStringLiteral("id")).toString();
}

QString OrderScreenModel::paymentLabel()
{
    return ::paymentLabel("text_payment_method");
}
