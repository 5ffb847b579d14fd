/*
 * Backs the wallet screen. `fetch`, the ScreenLoad load step, takes one "/wallet/get" answer and
 * fills the words map, balance, transactions and minimum, then announces them with one
 * dataChanged. `setAmount` and `fetch` both recompute checkPrice from the typed text and the
 * current minimum. `charge` checks that state and the two required controllers, then `sendCharge`
 * posts the typed text. On success it marks the account summary for reloading and opens either the
 * in-app checkout form or the payment page in the browser.
 */
#include "screens/profile/wallet_screen_model.h"

#include "controllers/home_controller.h"
#include "controllers/myaccount_controller.h"
#include "core/helpers.h"
#include "core/navigator.h"
#include "platform/platform.h"
#include "screens/common/ask.h"
#include "screens/profile/wallet_amount.h"
#include "services/wallet_service.h"
#include "screens/common/show_failure.h"
#include "screens/common/dependency.h"

#include <QUrl>

WalletScreenModel::WalletScreenModel(QObject *parent)
    : ScreenLoad(parent)
{
}

QString WalletScreenModel::currency()
{
    const QString w = word(QStringLiteral("currency"));
    // Any other currency word, the empty one included, is shown as it came.
    return w == QLatin1String("true") ? QStringLiteral("تومان") : w;
}

QString WalletScreenModel::minimumLine() const
{
    // Built from the answer's "max" text rather than the parsed minimum, for example "<text_min> :
    // 10000 <currency>".
    return own("text_min") + QStringLiteral(" : ") + m_max + QLatin1Char(' ') + currency();
}

void WalletScreenModel::setAmount(const QString &text)
{
    if (m_amount != text) {
        m_amount = text;
        Q_EMIT amountChanged();
    }
    // Recomputed even when the text is unchanged, so the flag always matches the latest minimum.
    setCheckPrice(amountAccepted(text, m_maxPrice));
}

QCoro::Task<bool> WalletScreenModel::fetch()
{
    // The user code is read when the request is made, not when the lambda is built.
    const auto call = [] { return WalletService::getInitData(api::userCode()); };
    const auto r = co_await ask(this, call);
    if (!r || showFailure(*r)) {
        co_return false;
    }
    const Json &d = (*r)->data();
    const Json &words = json::at(d, "words");
    // A words value that is not a map is replaced by an empty map, so `own` always looks keys up
    // in a map.
    m_words = words.is_object() ? words : Json::object();
    m_total = json::text(d, "wallet");
    m_transactions.reset(readWalletTransactions(json::at(d, "trans"), m_words));
    bool ok = false;
    const qint64 minimum = json::text(d, "max_price").toLongLong(&ok);
    // A max_price that is missing or not a whole number, such as "abc", becomes 0. Then no minimum
    // line shows and amountAccepted asks for at least 1.
    m_maxPrice = ok ? minimum : 0;
    m_max = json::text(d, "max");
    Q_EMIT dataChanged();
    // An amount typed before the answer arrived is judged again against the new minimum.
    setCheckPrice(amountAccepted(m_amount, m_maxPrice));
    co_return true;
}

void WalletScreenModel::charge()
{
    // While a charge is in flight, further taps are ignored, as are taps while either dependency
    // is missing.
    if (m_charging || unset(this, m_account, "account") || unset(this, m_home, "home")) {
        return;
    }
    if (m_checkPrice) {
        // The text goes out exactly as typed, Persian or Arabic-Indic digits included; it is not
        // the parsed number.
        sendCharge(m_amount);
    } else if (minimumShown()) {
        // Refused here, not in silence: the shop's own minimum line says why.
        errorSnack(minimumLine());
    }
}

// The amount is taken by value because the coroutine runs on after `charge` has returned.
QCoro::Task<> WalletScreenModel::sendCharge(QString amount)
{
    setCharging(true);
    const auto call = [amount] { return WalletService::addWallet(api::userCode(), amount); };
    const auto answer = co_await ask(this, call);
    if (!answer) {
        co_return;
    }
    const Result &r = *answer;
    // The button comes back whatever the outcome, so a refused charge can be corrected.
    setCharging(false);
    if (showFailure(r)) {
        co_return;
    }
    // Cleared after success, so the same amount cannot be sent again until the field is edited and
    // setAmount re-checks it.
    setCheckPrice(false);
    Q_EMIT chargeAccepted();
    if (m_account) {
        // Lets the account summary be fetched again, so the new balance shows there.
        m_account->setLoaded(false);
    }
    // A truthy checkout_app setting in the shop's app data sends the shopper to the in-app
    // checkout form, and the answer's url is not used.
    if (m_home && json::truthy(json::at(m_home->app(), "checkout_app"))) {
        Navigator::instance()->push(Screen::CheckoutForm);
        co_return;
    }
    // A payment page is a web page; anything else is not opened.
    const QUrl url(json::text(r->data(), "url"));
    const QString scheme = url.scheme().toLower();
    // A url with another scheme, such as ftp or mailto, or with no host is refused and the
    // site_error word is shown instead.
    if (url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty()) {
        Platform::urlLauncher().open(url, UrlLauncher::Mode::Browser);
    } else {
        errorSnack(word(QStringLiteral("site_error")));
    }
}

void WalletScreenModel::setCheckPrice(bool v)
{
    // Emits only on an actual change; the same holds for setCharging below.
    if (m_checkPrice != v) {
        m_checkPrice = v;
        Q_EMIT checkPriceChanged();
    }
}

void WalletScreenModel::setCharging(bool v)
{
    if (m_charging != v) {
        m_charging = v;
        Q_EMIT chargingChanged();
    }
}

void WalletScreenModel::setHome(HomeController *home)
{
    // homeChanged fires only when replaceDependency reports a different pointer; setAccount
    // follows the same rule.
    if (replaceDependency(m_home, home)) {
        Q_EMIT homeChanged();
    }
}

void WalletScreenModel::setAccount(MyAccountController *account)
{
    if (replaceDependency(m_account, account)) {
        Q_EMIT accountChanged();
    }
}
