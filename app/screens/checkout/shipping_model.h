/*
 * Declares the QML element of the shipping step. The checkout controller is required, and the
 * methods, address and header all derive from it. canSend is the gate for send: it needs a
 * controller, a chosen method and no request already running. Each setter that touches one of
 * these emits canSendChanged. header and address are notified through checkoutChanged because they
 * are read again only when the controller is replaced.
 */
#pragma once

#include "screens/checkout/checkout_rows.h"

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class CheckoutController;

// The shipping choice: the buyer's address in short, the shop's methods, and on to checkout.
class ShippingModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CheckoutController *checkout READ checkout WRITE setCheckout NOTIFY checkoutChanged REQUIRED)
    // The methods the checkout offers, in the shop's order.
    Q_PROPERTY(ValueRows *methods READ methods CONSTANT)
    Q_PROPERTY(QString chosenId READ chosenId WRITE choose NOTIFY chosenIdChanged)
    Q_PROPERTY(bool isSending READ isSending NOTIFY isSendingChanged)
    Q_PROPERTY(bool canSend READ canSend NOTIFY canSendChanged)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString header READ header NOTIFY checkoutChanged)
    Q_PROPERTY(ShippingAddress address READ address NOTIFY checkoutChanged)

public:
    explicit ShippingModel(QObject *parent = nullptr);

    [[nodiscard]] CheckoutController *checkout() const { return m_checkout; }
    void setCheckout(CheckoutController *checkout);

    // The same rows object for the model's whole life; setCheckout refills it in place.
    [[nodiscard]] RowsOf<ShippingMethod> *methods() { return &m_methods; }
    [[nodiscard]] QString chosenId() const { return m_chosenId; }
    void choose(const QString &id);
    [[nodiscard]] bool isSending() const { return m_isSending; }
    // An empty id counts as no choice.
    [[nodiscard]] bool canSend() const { return m_checkout && !m_chosenId.isEmpty() && !m_isSending; }
    [[nodiscard]] static QString title();
    [[nodiscard]] QString header() const;
    [[nodiscard]] const ShippingAddress &address() const { return m_address; }

    Q_INVOKABLE void send();
    // Back to the form, as last edited.
    Q_INVOKABLE void editInfo();

Q_SIGNALS:
    void checkoutChanged();
    void chosenIdChanged();
    void isSendingChanged();
    void canSendChanged();

private:
    QCoro::Task<> sendChoice();
    void setSending(bool v);

    // Filled by setCheckout from the controller's options, in the shop's order.
    RowsOf<ShippingMethod> m_methods;
    ShippingAddress m_address;
    // Empty until the shop preselects a method or the shopper picks one.
    QString m_chosenId;
    bool m_isSending = false;
    CheckoutController *m_checkout = nullptr;
};
