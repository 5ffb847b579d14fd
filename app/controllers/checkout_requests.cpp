/*
 * Sends the checkout requests and hands back their envelopes without changing controller state.
 * Each request builds a form that starts with the key, user code and device token, in one of two
 * orders. The endpoint's own field goes after those three. Most requests go through api::send with
 * a reading variant and a failure text. setCoupon posts directly and reads the answer itself so it
 * can attach a total to the envelope.
 */
#include "controllers/checkout_controller.h"

#include <QPointer>

namespace {

// The connect text is used for user data, shipping, coupon and order; the site text for the page
// and wallet requests.
const FailureText kConnect = FailureText::word("alert_error_connect");
const FailureText kSite = FailureText::word("site_error");

// The two field orders these endpoints use, before any endpoint-specific field.
Form keyFirst()
{
    // Key-first order is used by the page and wallet requests.
    return {{QStringLiteral("key"), api::apiKey()},
            {QStringLiteral("user_code"), api::userCode()},
            {QStringLiteral("token_device"), api::deviceToken()}};
}

// User-first order is used by the user data, shipping, coupon and order requests.
Form userFirst()
{
    return {{QStringLiteral("user_code"), api::userCode()},
            {QStringLiteral("key"), api::apiKey()},
            {QStringLiteral("token_device"), api::deviceToken()}};
}

// The form is taken by value, so the base form is never changed; the extra field always goes last.
Form with(Form form, const QString &name, const QString &value)
{
    form.append({name, value});
    return form;
}

// A refusal keeps the unchanged total at the top of the answer; a failure status carries
// the total on screen now.
Result addTotal(Result result, const Json &rest, const QString &current)
{
    // A transport error carries no envelope and passes through unchanged. When the rest is a map
    // its "total" is used; otherwise the screen's current total is, e.g. "95000".
    if (result) {
        result->set("total", rest.is_object() ? json::at(rest, "total") : Json(current.toStdString()));
    }
    return result;
}

} // namespace

QCoro::Task<Result> CheckoutController::getInitialData()
{
    // The page request's envelope feeds applyPage.
    co_return co_await api::send(QStringLiteral("/checkoutPage"), keyFirst(), Variant::Boolean, kSite);
}

QCoro::Task<Result> CheckoutController::setUserCheckout(Json fields)
{
    // The field list is sent as one JSON text in paymentFields.
    co_return co_await api::send(QStringLiteral("/checkoutUserData"),
                                 with(userFirst(), QStringLiteral("paymentFields"), api::jsonText(fields)),
                                 Variant::WithMessage, kConnect);
}

QCoro::Task<Result> CheckoutController::setShipping(IdText methodId)
{
    co_return co_await api::send(QStringLiteral("/checkoutSetShipping"),
                                 with(userFirst(), QStringLiteral("shipping"), methodId), Variant::PassedThrough,
                                 kConnect);
}

QCoro::Task<Result> CheckoutController::setCoupon(QString code)
{
    // Guards the controller across the await; if it is gone, "0" stands in as the current total.
    QPointer<CheckoutController> self(this);
    HttpResponse response =
        co_await api::post(QStringLiteral("/checkoutApplyCoupon"), with(userFirst(), QStringLiteral("coupon"), code));
    Json rest;
    // rest receives the part of the answer that addTotal reads the total from.
    Result result = readAnswer(std::move(response), Variant::PassedThrough, kConnect, &rest);
    co_return addTotal(std::move(result), rest, self ? self->total() : QStringLiteral("0"));
}

QCoro::Task<Result> CheckoutController::removeCoupon()
{
    co_return co_await api::send(QStringLiteral("/checkoutRemoveCoupon"), userFirst(), Variant::PassedThrough, kConnect);
}

QCoro::Task<Result> CheckoutController::applyPartialPayment()
{
    co_return co_await api::send(QStringLiteral("/wallet/apply"), keyFirst(), Variant::Boolean, kSite);
}

QCoro::Task<Result> CheckoutController::removePartialPayment()
{
    co_return co_await api::send(QStringLiteral("/wallet/remove"), keyFirst(), Variant::Boolean, kSite);
}

QCoro::Task<Result> CheckoutController::setOrder(QString gateway)
{
    co_return co_await api::send(QStringLiteral("/checkout"), with(userFirst(), QStringLiteral("gateway"), gateway),
                                 Variant::WithMessage, kConnect);
}
