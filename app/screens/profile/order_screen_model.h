#pragma once

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// One order's details; the order map comes from the card that opened the screen.
class OrderScreenModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap order READ order WRITE setOrder NOTIFY orderChanged)
    Q_PROPERTY(QString title READ title NOTIFY orderChanged)
    Q_PROPERTY(QString paymentLabel READ paymentLabel CONSTANT)

public:
    using QObject::QObject;

    [[nodiscard]] QVariantMap order() const { return m_order; }
    void setOrder(const QVariantMap &order);
    // "# " and the order number.
    [[nodiscard]] QString title() const;
    [[nodiscard]] static QString paymentLabel();

Q_SIGNALS:
    void orderChanged();

private:
    QVariantMap m_order;
};
