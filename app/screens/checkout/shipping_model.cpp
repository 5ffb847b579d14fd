#include "screens/checkout/shipping_model.h"

#include "controllers/checkout_controller.h"
#include "core/helpers.h"
#include "core/locator.h"
#include "core/navigator.h"
#include "screens/common/show_failure.h"

#include <QPointer>

namespace {
CheckoutController *checkout()
{
    return Locator::get<CheckoutController>();
}
QString orUnderscore(const QString &s)
{
    return s.isEmpty() ? QStringLiteral("_") : s;
}
} // namespace

ShippingModel::ShippingModel(QObject *parent)
    : QObject(parent)
    , m_chosenId(checkout()->selectedShipping())
{
    for (const Json &m : checkout()->options()) {
        m_methods << QVariantMap{{QStringLiteral("id"), json::text(m, "id")},
                                 {QStringLiteral("name"), json::text(m, "name")},
                                 {QStringLiteral("cost"), json::text(m, "cost")}};
    }
}

QString ShippingModel::title()
{
    const QString w = word(QStringLiteral("text_checkout"));
    return w.isEmpty() ? QStringLiteral("حمل و نقل") : w;
}

QString ShippingModel::header()
{
    return checkout()->checkoutWord(QStringLiteral("choose_shipping"), QStringLiteral("انتخاب شیوه حمل و نقل"));
}

QVariantMap ShippingModel::address()
{
    const Json &info = checkout()->info();
    QString province;
    for (const Json &s : checkout()->states()) {
        if (json::text(s, "value") == json::text(info, "state")) {
            province = json::text(s, "label");
            break;
        }
    }
    return {{QStringLiteral("fullName"), json::text(info, "full_name")},
            {QStringLiteral("province"), orUnderscore(province)},
            {QStringLiteral("city"), json::text(info, "city")},
            {QStringLiteral("postalCode"), json::text(info, "postal_code")},
            {QStringLiteral("phone"), orUnderscore(json::text(info, "phone"))}};
}

void ShippingModel::choose(const QString &id)
{
    if (m_chosenId != id) {
        m_chosenId = id;
        Q_EMIT chosenIdChanged();
        Q_EMIT canSendChanged();
    }
}

void ShippingModel::setSending(bool v)
{
    if (m_isSending != v) {
        m_isSending = v;
        Q_EMIT isSendingChanged();
        Q_EMIT canSendChanged();
    }
}

void ShippingModel::send()
{
    if (canSend()) {
        sendChoice();
    }
}

QCoro::Task<> ShippingModel::sendChoice()
{
    QPointer self(this);
    setSending(true);
    const Result r = co_await checkout()->setShipping(m_chosenId);
    if (!self) {
        co_return;
    }
    setSending(false);
    if (!r) {
        // No answer: the choice may not have reached the shop, so the shopper stays to retry.
        showFailure(r);
        co_return;
    }
    if (r->ok()) {
        checkout()->applyShipping(r->data());
    } else {
        showFailure(r);
    }
    Navigator::instance()->push(QStringLiteral("CheckoutScreen"));
}

void ShippingModel::editInfo()
{
    Navigator::instance()->back();
}
