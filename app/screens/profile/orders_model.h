#pragma once

#include "screens/profile/order_view.h"

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class AccountSummary;
class MyAccountController;
class HomeController;

// The shopper's orders from the account summary, refreshed by a pull.
class OrdersModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AccountSummary *summary READ summary WRITE setSummary NOTIFY summaryChanged REQUIRED)
    Q_PROPERTY(MyAccountController *account READ account WRITE setAccount NOTIFY accountChanged REQUIRED)
    Q_PROPERTY(HomeController *home READ home WRITE setHome NOTIFY homeChanged REQUIRED)
    Q_PROPERTY(bool hasOrders READ hasOrders NOTIFY ordersChanged)
    // `orders`.`all`, in the order received.
    Q_PROPERTY(ValueRows *orders READ orders CONSTANT)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)
    Q_PROPERTY(QString paymentLabel READ paymentLabel CONSTANT)

public:
    explicit OrdersModel(QObject *parent = nullptr);

    [[nodiscard]] AccountSummary *summary() const { return m_summary; }
    void setSummary(AccountSummary *summary);

    [[nodiscard]] MyAccountController *account() const { return m_account; }
    void setAccount(MyAccountController *account);

    [[nodiscard]] HomeController *home() const { return m_home; }
    void setHome(HomeController *home);

    // False when the summary holds no order map at all (then the "no orders" text shows).
    [[nodiscard]] bool hasOrders() const;
    [[nodiscard]] RowsOf<Order> *orders() { return &m_orders; }
    [[nodiscard]] bool refreshing() const { return m_refreshing; }
    [[nodiscard]] static QString paymentLabel();

    Q_INVOKABLE void refresh();
    // The details screen of the order in that row, opened with the shop's map of it.
    Q_INVOKABLE void open(int row);
    // Back lands on a fresh home screen showing the account tab.
    Q_INVOKABLE void back();

Q_SIGNALS:
    void summaryChanged();
    void accountChanged();
    void homeChanged();
    void ordersChanged();
    void refreshingChanged();

private:
    QCoro::Task<> fetch();
    void readRows();
    void setRefreshing(bool v);

    RowsOf<Order> m_orders;
    bool m_refreshing = false;
    HomeController *m_home = nullptr;
    MyAccountController *m_account = nullptr;
    AccountSummary *m_summary = nullptr;
};
