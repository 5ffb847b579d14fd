#pragma once

#include "core/json.h"
#include "services/envelope.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class AuthController;

// The account summary, kept until sign-out or a wallet charge.
class MyAccountController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool loaded READ loaded WRITE setLoaded NOTIFY loadedChanged)

public:
    explicit MyAccountController(AuthController &auth, QObject *parent = nullptr);

    QCoro::Task<Result> getInitDataMyaccount();
    QCoro::Task<Result> getOrders();
    QCoro::Task<Result> getFavorites();

    [[nodiscard]] bool loaded() const { return m_loaded; }
    void setLoaded(bool v);

    [[nodiscard]] const Json &wallet() const { return m_wallet; }
    [[nodiscard]] const Json &contactus() const { return m_contactus; }
    [[nodiscard]] const Json &media() const { return m_media; }
    [[nodiscard]] const Json &orders() const { return m_orders; }
    [[nodiscard]] const Json &slides() const { return m_slides; }
    [[nodiscard]] QString heightSlider() const { return m_heightSlider; }
    [[nodiscard]] const Json &offers() const { return m_offers; }
    void setWallet(Json v);
    void setOrders(Json v);
    // A "/myaccount" answer's `data`: missing maps become empty ones, offers only when present.
    void setSummary(const Json &data);

    // Everything of the summary goes: the person it belonged to is gone.
    void clearSummary();

Q_SIGNALS:
    void loadedChanged();
    void walletChanged();
    void ordersChanged();
    void summaryChanged();

private:
    bool m_loaded = false;
    Json m_wallet = Json::object();
    Json m_contactus = Json::object();
    Json m_media = Json::object();
    Json m_orders = Json::object();
    Json m_slides = Json::array();
    QString m_heightSlider = QStringLiteral("120.0");
    Json m_offers = Json::object();
};
