/*
 * Holds the checkout state that the form, shipping, checkout and thank-you screens share. Each
 * apply function copies one kind of server answer into fields: the checkout page, the user data
 * step and the shipping step. Setters emit only on change, except setSelectedCity. pageChanged and
 * userDataChanged cover the fields that have no setter of their own. clearUserState puts every
 * field back to its starting value. The constructor connects it to sign-out.
 */
#include "controllers/checkout_controller.h"

#include "controllers/auth_controller.h"

namespace {
// A value of the wrong type becomes the shared empty array or map, so list and map members keep
// their shape.
const Json &listOr(const Json &j)
{
    static const Json empty = Json::array();
    return j.is_array() ? j : empty;
}
const Json &mapOr(const Json &j)
{
    static const Json empty = Json::object();
    return j.is_object() ? j : empty;
}
} // namespace

CheckoutController::CheckoutController(AuthController &auth, QObject *parent)
    : QObject(parent)
{
    // The details filled in belonged to the person who signed out.
    connect(&auth, &AuthController::signedOut, this, &CheckoutController::clearUserState);
}


void CheckoutController::setCanPartialPayment(bool v)
{
    if (m_canPartialPayment != v) {
        m_canPartialPayment = v;
        Q_EMIT canPartialPaymentChanged();
    }
}

void CheckoutController::setPartialMessage(const QString &v)
{
    if (m_partialMessage != v) {
        m_partialMessage = v;
        Q_EMIT partialMessageChanged();
    }
}

void CheckoutController::setTotal(const QString &v)
{
    if (m_total != v) {
        m_total = v;
        Q_EMIT totalChanged();
    }
}

void CheckoutController::setCouponCode(const QString &v)
{
    if (m_coupon != v) {
        m_coupon = v;
        Q_EMIT couponChanged();
    }
}

void CheckoutController::setShippingCost(const QString &v)
{
    if (m_shippingCost != v) {
        m_shippingCost = v;
        Q_EMIT shippingCostChanged();
    }
}

void CheckoutController::setSelectedState(const QString &v)
{
    if (m_selectedState != v) {
        m_selectedState = v;
        Q_EMIT selectedStateChanged();
    }
}

// Always emits; anything but an object becomes an empty map.
void CheckoutController::setSelectedCity(Json v)
{
    m_selectedCity = v.is_object() ? std::move(v) : Json::object();
    Q_EMIT selectedCityChanged();
}

// Looks up the raw words map, so keys with no CheckoutWords field still resolve.
QString CheckoutController::checkoutWord(const QString &key, const QString &fallback) const
{
    return CheckoutWords::word(m_checkoutWords, key.toStdString(), fallback);
}

void CheckoutController::applyPage(const Json &data)
{
    setTotal(json::text(data, "total_cart"));
    m_states = listOr(json::at(data, "states"));
    m_cities = mapOr(json::at(data, "cities"));
    m_checkoutWords = mapOr(json::at(data, "words"));
    m_words = CheckoutWords::read(m_checkoutWords);
    m_wallet = json::text(data, "wallet");
    m_gateways = listOr(json::at(data, "gateways"));
    // Partial payment is offered only when the flag equals JSON true.
    setCanPartialPayment(json::at(data, "can_partial_payment_wallet_zent") == Json(true));
    // Reset because every checkout starts with this page, so an earlier checkout's cost never
    // lingers.
    setShippingCost(QStringLiteral("0"));

    m_fields = Json::array();
    for (const auto &[k, f] : mapOr(json::at(data, "fields")).items()) {
        const QString type = json::text(f, "type");
        // Country entries are kept out of the list, but the state and city checks below still run
        // for every entry.
        if (type != QLatin1String("country")) {
            m_fields.push_back({{"key", k},
                                {"title", json::text(f, "label").toStdString()},
                                {"isRequired", json::at(f, "required") != Json(false)},
                                {"value", json::text(f, "value").toStdString()},
                                {"type", type.toStdString()}});
        }
        // A state field's value preselects the state; with several state fields, the last one read
        // wins.
        if (type == QLatin1String("state")) {
            setSelectedState(json::text(f, "value"));
        }
        if (k == "billing_city") {
            const std::string v = json::text(f, "value").toStdString();
            // The stored city text serves as both label and value, matching the shape of a picked
            // city.
            setSelectedCity(Json{{"label", v}, {"value", v}});
        }
    }
    Q_EMIT pageChanged();
}

void CheckoutController::applyUserData(const Json &data)
{
    m_options = listOr(json::at(data, "options"));
    m_selectedShipping = json::text(data, "selected");
    m_info = mapOr(json::at(data, "info"));
    setTotal(json::text(data, "total"));
    const QString partial = json::text(data, "partial");
    // Applied follows the presence of the partial text; an empty text leaves canPartialPayment and
    // the message as they were.
    m_partialApplied = !partial.isEmpty();
    if (!partial.isEmpty()) {
        setCanPartialPayment(true);
        setPartialMessage(partial);
    }
    Q_EMIT userDataChanged();
}

void CheckoutController::applyShipping(const Json &data)
{
    setTotal(json::text(data, "total"));
    setCouponCode(json::text(data, "coupon"));
    setShippingCost(json::text(data, "shipping"));
}

// Every field returns to its starting value; the words are rebuilt from an empty map, so the
// built-in fallback texts return.
void CheckoutController::clearUserState()
{
    m_partialApplied = false;
    m_fields = Json::array();
    m_states = Json::array();
    m_cities = Json::object();
    m_checkoutWords = Json::object();
    m_words = CheckoutWords::read(m_checkoutWords);
    m_wallet = QStringLiteral("0");
    m_gateways = Json::array();
    m_options = Json::array();
    m_selectedShipping.clear();
    m_info = Json::object();
    setSelectedState({});
    setSelectedCity(Json::object());
    setCouponCode({});
    setShippingCost(QStringLiteral("0"));
    setCanPartialPayment(false);
    setPartialMessage({});
    setTotal(QStringLiteral("0"));
    // Both aggregate signals fire once, after all fields are reset.
    Q_EMIT pageChanged();
    Q_EMIT userDataChanged();
}
