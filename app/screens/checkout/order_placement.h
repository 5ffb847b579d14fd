#pragma once

#include "core/json.h"
#include "services/envelope.h"

#include <QCoroTask>
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class AccountSummary;
class CartController;
class CheckoutController;
class MyAccountController;

// The order request, one at a time for the whole app. It lives as long as the app, so an
// answer is carried out (cart emptied, orders, payment page or thank-you) whatever happened
// to the screen that sent it. An answer that may or may not mean a placed order (a time-out,
// a dropped connection, an unreadable body) is settled by asking the shop for the cart and
// the orders, never by sending again.
class OrderPlacement : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Stage stage READ stage NOTIFY stageChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY stageChanged)
    // What the shopper is waiting for, while busy or unsettled.
    Q_PROPERTY(QString stageText READ stageText NOTIFY stageChanged)
    // The payment address of the last order that awaits payment, while the app has it.
    Q_PROPERTY(QString payUrl READ payUrlText NOTIFY payUrlChanged)

public:
    enum Stage {
        Idle,     // nothing on its way: an order may be sent
        Sending,  // the order request runs
        Checking, // the answer was lost: asking the shop whether the order is in
        Unsure,   // the shop could not be asked: the send stays locked until it can
    };
    Q_ENUM(Stage)

    OrderPlacement(CheckoutController &checkout, CartController &cart, MyAccountController &account,
                   AccountSummary &summary, QObject *parent = nullptr);

    [[nodiscard]] Stage stage() const { return m_stage; }
    [[nodiscard]] bool busy() const { return m_stage != Idle; }
    [[nodiscard]] QString stageText() const;
    [[nodiscard]] QUrl payUrl() const { return m_payUrl; }
    [[nodiscard]] QString payUrlText() const { return m_payUrl.toString(); }

    // Sends the order with `gateway`; false, and nothing sent, while another is on its way.
    bool place(const QString &gateway);
    // From the unsure state: ask the shop again.
    Q_INVOKABLE void checkAgain();
    // Opens the payment address again; says so when it cannot be opened.
    Q_INVOKABLE void pay();
    Q_INVOKABLE void copyPayLink();

Q_SIGNALS:
    void stageChanged();
    void payUrlChanged();
    // The order was not placed: the screen may offer sending it again.
    void notPlaced();
    // The order is in: the checkout it came from is over.
    void orderPlaced();

private:
    QCoro::Task<> send(QString gateway);
    QCoro::Task<> settle();
    void placed(const Json &data);
    void placedUnseen();
    void setStage(Stage s);
    void setPayUrl(const QUrl &url);
    void openPayment();

    CheckoutController &m_checkout;
    CartController &m_cart;
    MyAccountController &m_account;
    AccountSummary &m_summary;
    Stage m_stage = Idle;
    QUrl m_payUrl;
};
