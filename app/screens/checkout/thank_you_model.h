#pragma once

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class CheckoutController;

// The confirmation of an order that needs no online payment.
class ThankYouModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CheckoutController *checkout READ checkout WRITE setCheckout NOTIFY checkoutChanged REQUIRED)
    Q_PROPERTY(QString thanks READ thanks NOTIFY checkoutChanged)
    Q_PROPERTY(QString buttonText READ buttonText NOTIFY checkoutChanged)

public:
    using QObject::QObject;

    [[nodiscard]] CheckoutController *checkout() const { return m_checkout; }
    void setCheckout(CheckoutController *checkout);

    [[nodiscard]] QString thanks() const;
    [[nodiscard]] QString buttonText() const;
    // The order list.
    Q_INVOKABLE static void goToOrders();

Q_SIGNALS:
    void checkoutChanged();

private:
    // The shop's own words for the page, the app's when it sent none.
    [[nodiscard]] QString checkoutWord(const QString &key, const QString &fallback) const;

    CheckoutController *m_checkout = nullptr;
};
