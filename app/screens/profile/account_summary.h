#pragma once

#include "core/json.h"
#include "screens/common/ask.h"
#include "services/envelope.h"

#include <QCoroTask>
#include <QObject>

class AuthController;
class MyAccountController;

// Loads the account summary of "/myaccount" into MyAccountController, which keeps it for the
// account tab, the order list and checkout. It is fetched once per sign-in: the controller's
// `loaded` says whether it is current, and clearing that flag (sign-out, a wallet charge) makes
// the next visit fetch it again.
class AccountSummary : public QObject
{
    Q_OBJECT

public:
    AccountSummary(MyAccountController &store, AuthController &auth, QObject *parent = nullptr);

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

    [[nodiscard]] const Json &wallet() const;
    [[nodiscard]] const Json &contactus() const;
    [[nodiscard]] const Json &media() const;
    [[nodiscard]] const Json &orders() const;
    [[nodiscard]] const Json &slides() const;
    [[nodiscard]] QString heightSlider() const;
    [[nodiscard]] const Json &offers() const;

Q_SIGNALS:
    void summaryChanged();
    void ordersChanged();
    void walletChanged();
    void loadFailed();

private:
    QCoro::Task<> load();
    // Sign-in or sign-out: what is shown or on its way belongs to someone else.
    void personChanged();

    MyAccountController &m_store;
    bool m_loading = false;
    Result m_lastFailure;
    Latest m_latest;
};
