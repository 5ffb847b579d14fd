#pragma once

#include "core/json.h"
#include "services/envelope.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The account summary, kept until sign-out or a wallet charge.
class MyAccountController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool loaded READ loaded WRITE setLoaded NOTIFY loadedChanged)

public:
    using QObject::QObject;
    static MyAccountController *create(QQmlEngine *, QJSEngine *);

    QCoro::Task<Result> getInitDataMyaccount();
    QCoro::Task<Result> getOrders();
    QCoro::Task<Result> getFavorites();

    [[nodiscard]] bool loaded() const { return m_loaded; }
    void setLoaded(bool v);

    Json wallet = Json::object();
    Json contactus = Json::object();
    Json media = Json::object();
    Json orders = Json::object();
    Json slides = Json::array();
    QString height_slider = QStringLiteral("120.0");
    Json offers = Json::object();

Q_SIGNALS:
    void loadedChanged();

private:
    bool m_loaded = false;
};
