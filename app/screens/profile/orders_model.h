#pragma once

#include <QCoroTask>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The signed-in shopper's orders as the account controller holds them; a pull refreshes them.
class OrdersModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList orders READ orders NOTIFY ordersChanged)
    Q_PROPERTY(bool hasOrders READ hasOrders NOTIFY ordersChanged)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)

public:
    explicit OrdersModel(QObject *parent = nullptr);

    // The entries of `orders.all`, in the order received.
    [[nodiscard]] QVariantList orders() const;
    // False for an empty `orders` map (the "no orders" text), true otherwise.
    [[nodiscard]] bool hasOrders() const;
    [[nodiscard]] bool refreshing() const { return m_refreshing; }

    Q_INVOKABLE void refresh();
    Q_INVOKABLE void openOrder(const QVariantMap &order);
    // Back lands on the account tab of a fresh home screen.
    Q_INVOKABLE static void back();

Q_SIGNALS:
    void ordersChanged();
    void refreshingChanged();

private:
    QCoro::Task<> fetch();
    bool m_refreshing = false;
};
