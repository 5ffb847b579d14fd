#pragma once

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The confirmation of an order that needs no online payment.
class ThankYouModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString thanks READ thanks CONSTANT)
    Q_PROPERTY(QString buttonText READ buttonText CONSTANT)

public:
    using QObject::QObject;

    [[nodiscard]] static QString thanks();
    [[nodiscard]] static QString buttonText();
    // The order list.
    Q_INVOKABLE static void goToOrders();
};
