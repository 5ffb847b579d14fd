#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// A special offer's remaining seconds as two-digit days, hours, minutes and seconds. Days
// past 99 show as 99: the box has two digits.
class OfferClock : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    Q_INVOKABLE [[nodiscard]] static QStringList parts(qint64 seconds);
};
