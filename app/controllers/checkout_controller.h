#pragma once

#include "controllers/checkout_words.h"
#include "core/json.h"
#include "services/api_request.h"

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class AuthController;

// State of the in-app checkout, shared by the form, shipping, checkout and thank-you screens.
class CheckoutController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool canPartialPayment READ canPartialPayment WRITE setCanPartialPayment NOTIFY canPartialPaymentChanged)
    Q_PROPERTY(QString partialMessage READ partialMessage WRITE setPartialMessage NOTIFY partialMessageChanged)
    Q_PROPERTY(QString total READ total NOTIFY totalChanged)
    Q_PROPERTY(QString coupon READ coupon NOTIFY couponChanged)
    Q_PROPERTY(QString shippingCost READ shippingCost NOTIFY shippingCostChanged)
    Q_PROPERTY(QString selectedState READ selectedState NOTIFY selectedStateChanged)
    // The checkout texts the shop sent with the page; screens made before it arrived follow.
    Q_PROPERTY(CheckoutWords words READ words NOTIFY pageChanged)

public:
    explicit CheckoutController(AuthController &auth, QObject *parent = nullptr);

    // The checkout requests. They only send and return envelopes; the screens copy what they
    // need from the answers through the apply functions below.
    QCoro::Task<Result> getInitialData();
    // `fields`: a list of {"key": field key, "value": field text} maps in the form's order.
    QCoro::Task<Result> setUserCheckout(Json fields);
    QCoro::Task<Result> setShipping(IdText methodId);
    // On a failure status the envelope's `total` is this controller's current total.
    QCoro::Task<Result> setCoupon(QString code);
    QCoro::Task<Result> removeCoupon();
    QCoro::Task<Result> applyPartialPayment();
    QCoro::Task<Result> removePartialPayment();
    QCoro::Task<Result> setOrder(QString gateway);

    // A "/checkoutPage" answer: every checkout starts here, so the shipping cost of an earlier
    // checkout goes too.
    void applyPage(const Json &data);
    // A "/checkoutUserData" answer.
    void applyUserData(const Json &data);
    // A successful "/checkoutSetShipping" answer.
    void applyShipping(const Json &data);
    // Sign-in and sign-out: everything here describes the previous shopper.
    Q_INVOKABLE void clearUserState();

    // A checkout text, or `fallback` when the shop did not send it.
    [[nodiscard]] QString checkoutWord(const QString &key, const QString &fallback = {}) const;

    // Field entries: {key, title, isRequired, value, type}; "country" entries are left out.
    [[nodiscard]] const Json &fields() const { return m_fields; }
    [[nodiscard]] const Json &states() const { return m_states; }
    [[nodiscard]] const Json &cities() const { return m_cities; }
    [[nodiscard]] const Json &checkoutWords() const { return m_checkoutWords; }
    [[nodiscard]] CheckoutWords words() const { return m_words; }
    [[nodiscard]] QString wallet() const { return m_wallet; }
    [[nodiscard]] const Json &gateways() const { return m_gateways; }
    [[nodiscard]] const Json &options() const { return m_options; }
    [[nodiscard]] QString selectedShipping() const { return m_selectedShipping; }
    [[nodiscard]] const Json &info() const { return m_info; }
    [[nodiscard]] QString selectedState() const { return m_selectedState; }
    void setSelectedState(const QString &v);
    [[nodiscard]] const Json &selectedCity() const { return m_selectedCity; }
    void setSelectedCity(Json v);
    [[nodiscard]] QString coupon() const { return m_coupon; }
    void setCouponCode(const QString &v);
    [[nodiscard]] QString shippingCost() const { return m_shippingCost; }
    [[nodiscard]] bool canPartialPayment() const { return m_canPartialPayment; }
    void setCanPartialPayment(bool v);
    [[nodiscard]] QString partialMessage() const { return m_partialMessage; }
    void setPartialMessage(const QString &v);
    // Whether the shop takes the wallet share from this checkout's total: it does once it
    // offers the share in "/checkoutUserData", and follows the switch after that.
    [[nodiscard]] bool partialApplied() const { return m_partialApplied; }
    void setPartialApplied(bool on) { m_partialApplied = on; }
    [[nodiscard]] QString total() const { return m_total; }
    void setTotal(const QString &v);

Q_SIGNALS:
    void canPartialPaymentChanged();
    void partialMessageChanged();
    void totalChanged();
    void couponChanged();
    void shippingCostChanged();
    void selectedStateChanged();
    void selectedCityChanged();
    // Fields, places, words, wallet and gateways: all from one "/checkoutPage" answer.
    void pageChanged();
    // Shipping methods, the preselected one and the address summary.
    void userDataChanged();

private:
    void setShippingCost(const QString &v);

    Json m_fields = Json::array();
    Json m_states = Json::array();
    Json m_cities = Json::object();
    Json m_checkoutWords = Json::object();
    CheckoutWords m_words = CheckoutWords::read(Json::object());
    QString m_wallet = QStringLiteral("0");
    Json m_gateways = Json::array();
    Json m_options = Json::array();
    QString m_selectedShipping;
    Json m_info = Json::object();
    QString m_selectedState;
    Json m_selectedCity = Json::object();
    QString m_coupon;
    QString m_shippingCost = QStringLiteral("0");
    bool m_canPartialPayment = false;
    QString m_partialMessage;
    bool m_partialApplied = false;
    QString m_total = QStringLiteral("0");
};
