#pragma once

#include "screens/profile/order_view.h"

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// One order's details, read from the shop's order map the screen was opened with.
class OrderScreenModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The screen's `order` argument, as pushed; read once into `order`.
    Q_PROPERTY(QVariantMap source READ source WRITE setSource NOTIFY orderChanged)
    Q_PROPERTY(Order order READ order NOTIFY orderChanged)
    Q_PROPERTY(QString title READ title NOTIFY orderChanged)
    Q_PROPERTY(QString paymentLabel READ paymentLabel CONSTANT)

public:
    explicit OrderScreenModel(QObject *parent = nullptr);

    [[nodiscard]] QVariantMap source() const { return m_source; }
    void setSource(const QVariantMap &order);
    [[nodiscard]] const Order &order() const { return m_order; }
    // "# " and the order number.
    [[nodiscard]] QString title() const;
    [[nodiscard]] static QString paymentLabel();

Q_SIGNALS:
    void orderChanged();

private:
    QVariantMap m_source;
    Order m_order;
};
