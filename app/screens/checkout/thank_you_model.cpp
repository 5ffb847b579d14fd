#include "screens/checkout/thank_you_model.h"

#include "controllers/checkout_controller.h"
#include "core/navigator.h"
#include "screens/common/dependency.h"

#include <QJSValue>

#include <cmath>

namespace {

// The argument as QML hands it over: a script object, in which every number is a double. As
// plain data a whole number is whole again, so that it reads as the card printed it ("1042").
QVariant plain(const QVariant &v)
{
    if (v.metaType() == QMetaType::fromType<QJSValue>()) {
        return plain(v.value<QJSValue>().toVariant());
    }
    switch (v.typeId()) {
    case QMetaType::Double: {
        const double d = v.toDouble();
        // Past 2^53 a double no longer holds every whole number.
        return std::trunc(d) == d && std::abs(d) <= 9007199254740992.0 ? QVariant(qint64(d)) : v;
    }
    case QMetaType::QVariantMap: {
        QVariantMap map = v.toMap();
        for (QVariant &e : map) {
            e = plain(e);
        }
        return map;
    }
    case QMetaType::QVariantList: {
        QVariantList list = v.toList();
        for (QVariant &e : list) {
            e = plain(e);
        }
        return list;
    }
    default:
        return v;
    }
}

} // namespace

ThankYouModel::ThankYouModel(QObject *parent)
    : QObject(parent)
    , m_order(Order::read(Json()))
{
}

void ThankYouModel::setSource(const QVariant &order)
{
    m_source = order;
    m_order = Order::read(json::fromVariant(plain(order)));
    Q_EMIT orderChanged();
}

void ThankYouModel::setCheckout(CheckoutController *checkout)
{
    if (replaceDependency(m_checkout, checkout)) {
        Q_EMIT checkoutChanged();
    }
}

QString ThankYouModel::checkoutWord(const QString &key, const QString &fallback) const
{
    return m_checkout ? m_checkout->checkoutWord(key, fallback) : fallback;
}

QString ThankYouModel::thanks() const
{
    return checkoutWord(QStringLiteral("order_thankyou"), QStringLiteral("متشکریم. سفارش شما با موفقیت دریافت شد."));
}

QString ThankYouModel::buttonText() const
{
    return checkoutWord(QStringLiteral("go_to_orders"), QStringLiteral("برو به سفارشات من"));
}

void ThankYouModel::goToOrders()
{
    // The order list sits right under this screen after an order.
    auto *nav = Navigator::instance();
    if (nav->fromTop(1) == Screen::Orders) {
        nav->back();
    } else {
        nav->push(Screen::Orders);
    }
}
