#pragma once

#include "core/json.h"
#include "services/envelope.h"

#include <QCoroTask>
#include <QObject>

// The account summary of "/myaccount", shared by the account tab and the order list. It is
// fetched once per sign-in: MyAccountController's `loaded` says whether it is current, and
// clearing that flag (sign-out, a wallet charge) makes the next visit fetch it again.
class AccountSummary : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    static AccountSummary *instance();

    // Fetches the summary unless it is current or already on its way; the answer ends in
    // `summaryChanged` or `loadFailed`.
    void ensureLoaded();
    [[nodiscard]] bool isLoaded() const;
    [[nodiscard]] bool isLoading() const { return m_loading; }
    // Why the last fetch failed, for the screen that shows it.
    [[nodiscard]] const Result &lastFailure() const { return m_lastFailure; }

    // A "/myaccount" data map: missing maps become empty ones, `offers` counts only when it
    // holds something.
    void apply(const Json &data);
    void setOrders(Json orders);
    void setWallet(Json wallet);

    [[nodiscard]] const Json &wallet() const { return m_wallet; }
    [[nodiscard]] const Json &contactus() const { return m_contactus; }
    [[nodiscard]] const Json &media() const { return m_media; }
    [[nodiscard]] const Json &orders() const { return m_orders; }
    [[nodiscard]] const Json &slides() const { return m_slides; }
    [[nodiscard]] const QString &heightSlider() const { return m_heightSlider; }
    [[nodiscard]] const Json &offers() const { return m_offers; }

Q_SIGNALS:
    void summaryChanged();
    void ordersChanged();
    void walletChanged();
    void loadFailed();

private:
    QCoro::Task<> load();

    bool m_loading = false;
    Result m_lastFailure;
    Json m_wallet = Json::object();
    Json m_contactus = Json::object();
    Json m_media = Json::object();
    Json m_orders = Json::object();
    Json m_slides = Json::array();
    QString m_heightSlider = QStringLiteral("120.0");
    Json m_offers = Json::object();
};
