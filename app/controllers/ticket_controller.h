#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// Carries the ticket requests; each ticket screen keeps what it loads.
class TicketController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    static TicketController *create(QQmlEngine *, QJSEngine *);
};
