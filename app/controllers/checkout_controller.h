#pragma once

#include "core/json.h"
#include "services/api_request.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// State of the in-app checkout, shared by the form, shipping, checkout and thank-you screens.
class CheckoutController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool canPartialPayment READ canPartialPayment WRITE setCanPartialPayment NOTIFY canPartialPaymentChanged)
    Q_PROPERTY(QString partialMessage READ partialMessage WRITE setPartialMessage NOTIFY partialMessageChanged)
    Q_PROPERTY(QString total READ total WRITE setTotal NOTIFY totalChanged)

public:
    // No default constructor: QML would make its own instance rather than ask create().
    explicit CheckoutController(QObject *parent) : QObject(parent) {}
    static CheckoutController *create(QQmlEngine *, QJSEngine *);

    Json fields = Json::array();
    Json states = Json::array();
    Json cities = Json::object();
    Json checkoutWords = Json::object();
    QString wallet = QStringLiteral("0");
    Json gateways = Json::array();
    Json options = Json::array();
    QString selectedShipping;
    Json info = Json::object();
    QString selectedState;
    Json selectedCity = Json::object();
    QString coupon;
    QString shippingCost = QStringLiteral("0");

    // The checkout requests. They only send and return envelopes; the screens copy what they
    // need from the answers into the fields above.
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

    // Sign-out: nothing of the previous shopper's order (address, wallet, choices) stays.
    void clearUserState();

    [[nodiscard]] bool canPartialPayment() const { return m_canPartialPayment; }
    void setCanPartialPayment(bool v);
    [[nodiscard]] QString partialMessage() const { return m_partialMessage; }
    void setPartialMessage(const QString &v);
    [[nodiscard]] QString total() const { return m_total; }
    void setTotal(const QString &v);

Q_SIGNALS:
    void canPartialPaymentChanged();
    void partialMessageChanged();
    void totalChanged();

private:
    bool m_canPartialPayment = false;
    QString m_partialMessage;
    QString m_total = QStringLiteral("0");
};
