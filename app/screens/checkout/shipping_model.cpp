/*
 * Drives the shipping step. Setting the checkout controller rebuilds the method rows and the short
 * address from its options, info and states, and preselects the shop's choice. send posts the
 * chosen id only when canSend holds. On any answer from the shop it moves on to checkout, applying
 * the shipping data only when the shop accepted it.
 */
#include "screens/checkout/shipping_model.h"

#include "controllers/checkout_controller.h"
#include "core/helpers.h"
#include "core/navigator.h"
#include "screens/common/dependency.h"
#include "screens/common/show_failure.h"

#include <QPointer>

ShippingModel::ShippingModel(QObject *parent)
    : QObject(parent)
{
}

void ShippingModel::setCheckout(CheckoutController *checkout)
{
    if (!replaceDependency(m_checkout, checkout)) {
        return;
    }
    // The methods the user data answer offered, the shop's own choice preselected.
    m_methods.reset(checkout ? readShippingMethods(checkout->options()) : std::vector<ShippingMethod>());
    m_address = checkout ? ShippingAddress::read(checkout->info(), checkout->states()) : ShippingAddress();
    if (checkout) {
        // Emits chosenIdChanged and canSendChanged only when the preselected id differs from the
        // current choice.
        choose(checkout->selectedShipping());
    }
    Q_EMIT checkoutChanged();
    // Always emitted, because canSend also depends on whether a controller is set.
    Q_EMIT canSendChanged();
}

QString ShippingModel::title()
{
    const QString w = word(QStringLiteral("text_checkout"));
    // The shop's word for the title when it has one, else a fixed Persian title.
    return w.isEmpty() ? QStringLiteral("حمل و نقل") : w;
}

QString ShippingModel::header() const
{
    if (!m_checkout) {
        return {};
    }
    return m_checkout->checkoutWord(QStringLiteral("choose_shipping"), QStringLiteral("انتخاب شیوه حمل و نقل"));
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
    if (!unset(this, m_checkout, "checkout") && canSend()) {
        sendChoice();
    }
}

QCoro::Task<> ShippingModel::sendChoice()
{
    QPointer self(this);
    // This makes canSend false, so another send is ignored until the answer is in.
    setSending(true);
    const Result r = co_await m_checkout->setShipping(m_chosenId);
    if (!self) {
        co_return;
    }
    setSending(false);
    if (!r) {
        // No answer: the choice may not have reached the shop, so the shopper stays to retry.
        showFailure(r);
        co_return;
    }
    // After a refusal the failure is shown but the shopper still moves on to checkout.
    if (r->ok()) {
        m_checkout->applyShipping(r->data());
    } else {
        showFailure(r);
    }
    Navigator::instance()->push(Screen::Checkout);
}

void ShippingModel::editInfo()
{
    Navigator::instance()->back();
}
