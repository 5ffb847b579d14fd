/*
 * Declares the wallet screen's model. Its QML-facing properties read the latest "/wallet/get"
 * answer, the typed amount and the request flags. Everything taken from the answer refreshes
 * through a single dataChanged. The typed amount has its own signal, and each flag has its own
 * signal too. The view sets the account and home controllers, types into `amount`, watches
 * `checkPrice` and `charging`, and calls `charge`.
 */
#pragma once

#include "core/json.h"
#include "screens/common/screen_load.h"
#include "screens/profile/wallet_rows.h"

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class MyAccountController;
class HomeController;

// The wallet: balance, transactions and the charge sheet.
class WalletScreenModel : public ScreenLoad
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MyAccountController *account READ account WRITE setAccount NOTIFY accountChanged REQUIRED)
    Q_PROPERTY(HomeController *home READ home WRITE setHome NOTIFY homeChanged REQUIRED)
    Q_PROPERTY(QString balance READ balance NOTIFY dataChanged)
    Q_PROPERTY(QString currency READ currency CONSTANT)
    Q_PROPERTY(QString balanceLabel READ balanceLabel NOTIFY dataChanged)
    Q_PROPERTY(QString chargeLabel READ chargeLabel NOTIFY dataChanged)
    Q_PROPERTY(QString transactionsLabel READ transactionsLabel NOTIFY dataChanged)
    Q_PROPERTY(QString amountLabel READ amountLabel NOTIFY dataChanged)
    Q_PROPERTY(bool minimumShown READ minimumShown NOTIFY dataChanged)
    Q_PROPERTY(QString minimumLine READ minimumLine NOTIFY dataChanged)
    // In the shop's order.
    Q_PROPERTY(ValueRows *transactions READ transactions CONSTANT)
    Q_PROPERTY(QString amount READ amount WRITE setAmount NOTIFY amountChanged)
    Q_PROPERTY(bool checkPrice READ checkPrice NOTIFY checkPriceChanged)
    Q_PROPERTY(bool charging READ charging NOTIFY chargingChanged)

public:
    explicit WalletScreenModel(QObject *parent = nullptr);

    [[nodiscard]] MyAccountController *account() const { return m_account; }
    void setAccount(MyAccountController *account);

    [[nodiscard]] HomeController *home() const { return m_home; }
    void setHome(HomeController *home);

    // The answer's "wallet" text as sent; "0" until the first successful fetch.
    [[nodiscard]] QString balance() const { return m_total; }
    // "تومان" when the shop's `currency` word is "true", else that word.
    [[nodiscard]] static QString currency();
    // Each of these labels is read by key from the answer's words map.
    [[nodiscard]] QString balanceLabel() const { return own("wallet_balance"); }
    [[nodiscard]] QString chargeLabel() const { return own("icrement_wallet"); }
    [[nodiscard]] QString transactionsLabel() const { return own("transactions"); }
    [[nodiscard]] QString amountLabel() const { return own("text_amount"); }
    // True only when max_price parsed to 1 or more; a missing or zero minimum hides the minimum
    // line.
    [[nodiscard]] bool minimumShown() const { return m_maxPrice >= 1; }
    [[nodiscard]] QString minimumLine() const;
    [[nodiscard]] RowsOf<WalletTransaction> *transactions() { return &m_transactions; }
    [[nodiscard]] QString amount() const { return m_amount; }
    // Stores the text as typed and re-evaluates checkPrice against the current minimum.
    void setAmount(const QString &text);
    // Whether the typed amount passes amountAccepted for the current minimum; false after an
    // accepted charge until the text changes.
    [[nodiscard]] bool checkPrice() const { return m_checkPrice; }
    // True from the moment a charge is sent until its answer arrives; charge() does nothing while
    // it is set.
    [[nodiscard]] bool charging() const { return m_charging; }

    // Sends an acceptable amount, otherwise shows the minimum line when the shop sets one.
    Q_INVOKABLE void charge();

Q_SIGNALS:
    void accountChanged();
    void homeChanged();
    // Emitted once per successful fetch and covers every property derived from the answer.
    void dataChanged();
    void amountChanged();
    void checkPriceChanged();
    void chargingChanged();
    // The charge was accepted: the sheet closes.
    void chargeAccepted();

private:
    QCoro::Task<bool> fetch() override;
    QCoro::Task<> sendCharge(QString amount);
    // Looks a label up by key in the answer's words map.
    [[nodiscard]] QString own(const char *key) const { return json::text(m_words, key); }
    void setCheckPrice(bool v);
    void setCharging(bool v);

    Json m_words = Json::object();
    QString m_total = QStringLiteral("0");
    // Parsed from the answer's max_price and used as the charge minimum; 0 when absent or not a
    // whole number.
    qint64 m_maxPrice = 0;
    // The answer's "max" text, shown in minimumLine.
    QString m_max = QStringLiteral("0");
    RowsOf<WalletTransaction> m_transactions;
    QString m_amount;
    bool m_checkPrice = false;
    bool m_charging = false;
    bool m_busyLoading = false;
    HomeController *m_home = nullptr;
    MyAccountController *m_account = nullptr;
};
