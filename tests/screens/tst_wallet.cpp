/*
 * Tests the wallet screen and its amount check through a CatalogFixture that answers wallet
 * requests from canned JSON. Each test routes /wallet/get, and where needed /wallet/add, and gives
 * a WalletScreenModel the home and account controllers. It then calls start and waits for the load
 * state. Charge tests then set an amount and call charge, reading back errors, opened addresses,
 * pushed screens and what was sent. amountAccepted is also tested on its own, and init stores a
 * user code and sets the currency word before every test.
 */
#include "shop_entries.h"
#include "model_rows.h"
#include "catalog_fixture.h"
#include "controllers/myaccount_controller.h"
#include "core/navigator.h"
#include "screens/profile/wallet_amount.h"
#include "screens/profile/wallet_screen_model.h"

#include <QPointer>
#include <QSignalSpy>

// Lets Json serve as a column type in the data-driven chargeOutcomes table.
Q_DECLARE_METATYPE(Json)

namespace {

// minimum goes into max_price, which the amount check compares against, while the preformatted
// text in max appears only in the minimum line. The three entries cover a credit, a debit and one
// other type.
Json walletData(qint64 minimum)
{
    return {{"words", {{"icrement_wallet", "Top up"}, {"reduction_wallet", "Spent"}, {"text_min", "Smallest"}}},
            {"wallet", "500,000"},
            {"trans", Json::array({{{"type_op", "credit"}, {"amount", "700,000"}},
                                   {{"type_op", "debit"}, {"amount", "200,000"}},
                                   {{"type_op", "refund"}, {"amount", "1"}}})},
            {"max_price", minimum},
            {"max", "50,000"}};
}

// Each transaction as its delegate reads it, by role name: label, amount, credit.
QList<QStringList> shownTransactions(const ValueRows &rows)
{
    QList<QStringList> out;
    for (int row = 0; row < rows.count(); ++row) {
        QStringList fields;
        // Role names as the delegate reads them; field looks each one up in the given row.
        for (const char *role : {"label", "amount", "credit"}) {
            fields << field(rows, row, role).toString();
        }
        out << fields;
    }
    return out;
}

} // namespace

class TestWallet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_f.setUp());
        m_f.fakes.preferences->values.insert(QStringLiteral("user_code"), QStringLiteral("tok"));
        // With this word set to "true" the screen shows its built-in currency name, as
        // loadedWallet checks.
        putWord(m_f.root->home(), "currency", "true");
    }
    void cleanup() { m_f.tearDown(); }

    void amountCheck_data()
    {
        QTest::addColumn<qint64>("minimum");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<bool>("accepted");
        // Even with no minimum, an amount must be at least 1.
        QTest::newRow("no minimum, 0") << qint64(0) << "0" << false;
        QTest::newRow("no minimum, 1") << qint64(0) << "1" << true;
        QTest::newRow("no minimum, empty") << qint64(0) << "" << false;
        QTest::newRow("below") << qint64(50000) << "49999" << false;
        QTest::newRow("at the minimum") << qint64(50000) << "50000" << true;
        QTest::newRow("empty") << qint64(50000) << "" << false;
        // Persian and Arabic-Indic digits read as their Western values.
        QTest::newRow("Persian digits") << qint64(50000) << "۵۰۰۰۰" << true;
        QTest::newRow("Arabic-Indic digits") << qint64(50000) << "٥٠٠٠٠" << true;
        QTest::newRow("letters") << qint64(50000) << "12a" << false;
        QTest::newRow("sign") << qint64(0) << "-5" << false;
        QTest::newRow("decimal") << qint64(0) << "12.5" << false;
        // Nineteen nines exceed the largest qint64, 9223372036854775807, so the amount is refused.
        QTest::newRow("too long to be a number") << qint64(0) << "9999999999999999999" << false;
    }
    void amountCheck()
    {
        QFETCH(qint64, minimum);
        QFETCH(QString, amount);
        QFETCH(bool, accepted);
        QCOMPARE(amountAccepted(amount, minimum), accepted);

        // The same through the screen, after a different amount was accepted first.
        m_f.peer->route(QStringLiteral("/wallet/get"), RecordingPeer::Reply::json(Json{{"status", "ok"}, {"data", walletData(minimum)}}));
        WalletScreenModel vm;
        vm.setHome(&m_f.root->home());
        vm.setAccount(&m_f.root->account());
        vm.start();
        QTRY_COMPARE(vm.state(), ScreenLoad::Loaded);
        // Accepting 90000 first shows that a refusal below comes from the new amount, not a stale
        // result.
        vm.setAmount(QStringLiteral("90000"));
        QVERIFY(vm.checkPrice());
        vm.setAmount(amount);
        QCOMPARE(vm.checkPrice(), accepted);
        // The minimum is shown only from 1 upward.
        QCOMPARE(vm.minimumShown(), minimum >= 1);
    }

    // Below the minimum the shop's own line is shown and nothing is sent; without a minimum
    // an unusable amount stays quiet.
    void chargeBelowMinimum_data()
    {
        QTest::addColumn<qint64>("minimum");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QStringList>("errors");
        // The error text is the minimum line itself: text_min, the formatted max and the currency
        // name.
        QTest::newRow("below the minimum") << qint64(50000) << "49999" << QStringList{"Smallest : 50,000 تومان"};
        QTest::newRow("nothing typed, with a minimum") << qint64(50000) << "" << QStringList{"Smallest : 50,000 تومان"};
        QTest::newRow("zero, no minimum") << qint64(0) << "0" << QStringList{};
    }
    void chargeBelowMinimum()
    {
        QFETCH(qint64, minimum);
        QFETCH(QString, amount);
        m_f.peer->route(QStringLiteral("/wallet/get"), RecordingPeer::Reply::json(Json{{"status", "ok"}, {"data", walletData(minimum)}}));
        WalletScreenModel vm;
        vm.setHome(&m_f.root->home());
        vm.setAccount(&m_f.root->account());
        QSignalSpy loaded(&vm, &WalletScreenModel::dataChanged);
        vm.start();
        QTRY_COMPARE(loaded.size(), 1);
        // Requests are counted after loading, so any request sent by charge would show up.
        const int requests = int(m_f.peer->requests().size());
        vm.setAmount(amount);
        vm.charge();
        QTEST(m_f.errors(), "errors");
        QVERIFY(!vm.charging());
        QCOMPARE(int(m_f.peer->requests().size()), requests);
    }

    void loadedWallet()
    {
        m_f.peer->route(QStringLiteral("/wallet/get"), RecordingPeer::Reply::json(Json{{"status", "ok"}, {"data", walletData(50000)}}));
        WalletScreenModel vm;
        vm.setHome(&m_f.root->home());
        vm.setAccount(&m_f.root->account());
        // Before start the screen already reports Loading.
        QCOMPARE(vm.state(), ScreenLoad::Loading);
        vm.start();
        QTRY_COMPARE(vm.state(), ScreenLoad::Loaded);
        // The load request carries exactly these fields, in this order.
        QCOMPARE(m_f.peer->last().fieldNames(), (QStringList{"keyApi", "user_code", "token_device"}));
        QCOMPARE(m_f.peer->last().field(QStringLiteral("user_code")), QStringLiteral("tok"));
        QCOMPARE(vm.balance(), QStringLiteral("500,000"));
        QCOMPARE(vm.currency(), QStringLiteral("تومان"));
        QCOMPARE(vm.minimumLine(), QStringLiteral("Smallest : 50,000 تومان"));
        QCOMPARE(shownTransactions(*vm.transactions()),
                 (QList<QStringList>{{"Top up", "700,000", "true"}, {"Spent", "200,000", "false"}, {"Spent", "1", "false"}}));
        putWord(m_f.root->home(), "currency", "Toman");
        // The currency is read from home on each call, so a changed word shows without reloading.
        QCOMPARE(vm.currency(), QStringLiteral("Toman"));
    }

    // Read once with the answer's own words; anything but a map is left out and a malformed
    // field reads as nothing.
    void transactionsAsShown_data()
    {
        QTest::addColumn<QByteArray>("trans");
        QTest::addColumn<QList<QStringList>>("rows");
        // A trans value that is not a list gives no rows.
        QTest::newRow("not a list") << QByteArray(R"({"type_op": "credit", "amount": "5"})") << QList<QStringList>{};
        // Only map entries become rows, and a numeric amount shows as its digits.
        QTest::newRow("entries that are not maps")
            << QByteArray(R"(["credit", {"type_op": "credit", "amount": 5}, null, 7])")
            << QList<QStringList>{{"Top up", "5", "true"}};
        // A non-string type_op reads as spent, and amounts that are neither text nor numbers read
        // empty; an empty map still makes a row.
        QTest::newRow("malformed fields")
            << QByteArray(R"([{"type_op": "credit", "amount": {"a": 1}}, {"type_op": ["credit"], "amount": null}, {}])")
            << QList<QStringList>{{"Top up", "", "true"}, {"Spent", "", "false"}, {"Spent", "", "false"}};
    }
    void transactionsAsShown()
    {
        QFETCH(QByteArray, trans);
        Json data = walletData(0);
        data["trans"] = json::parse(trans).value();
        m_f.peer->route(QStringLiteral("/wallet/get"), RecordingPeer::Reply::json(Json{{"status", "ok"}, {"data", data}}));
        WalletScreenModel vm;
        vm.setHome(&m_f.root->home());
        vm.setAccount(&m_f.root->account());
        vm.start();
        QTRY_COMPARE(vm.state(), ScreenLoad::Loaded);
        QTEST(shownTransactions(*vm.transactions()), "rows");
    }

    void loadFailures_data()
    {
        QTest::addColumn<int>("status"); // 0: the connection is reset
        QTest::addColumn<bool>("online");
        QTest::addColumn<QString>("shown");
        // Offline, the internet error shows even though the server would answer 200.
        QTest::newRow("no internet") << 200 << false << CatalogFixture::w("error_internet");
        // A 500 gives the fixed connection-error text.
        QTest::newRow("refused") << 500 << true << QStringLiteral("خطا در اتصال به وبسایت");
        QTest::newRow("no answer") << 0 << true << CatalogFixture::w("error_internet");
    }
    void loadFailures()
    {
        QFETCH(int, status);
        QFETCH(bool, online);
        QFETCH(QString, shown);
        m_f.fakes.reachability->reachable = online;
        m_f.fail(QStringLiteral("/wallet/get"), status);
        WalletScreenModel vm;
        vm.setHome(&m_f.root->home());
        vm.setAccount(&m_f.root->account());
        vm.start();
        QTRY_COMPARE(vm.state(), ScreenLoad::Failed);
        QCOMPARE(m_f.errors(), QStringList{shown});
        // Retry from the loading view.
        m_f.fakes.reachability->reachable = true;
        // With reachability restored and a good answer routed, a second start must reach Loaded
        // after the failure.
        m_f.peer->route(QStringLiteral("/wallet/get"), RecordingPeer::Reply::json(Json{{"status", "ok"}, {"data", walletData(0)}}));
        vm.start();
        QTRY_COMPARE(vm.state(), ScreenLoad::Loaded);
    }

    void chargeOutcomes_data()
    {
        QTest::addColumn<Json>("answer"); // null: the connection is reset
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("online");
        QTest::addColumn<bool>("checkoutApp");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QStringList>("screens");
        QTest::addColumn<QStringList>("shown");
        // One good answer carrying a payment address, reused by the browser, in-app and offline
        // rows.
        const Json pay = {{"status", "ok"}, {"data", {{"url", "http://127.0.0.1:8780/pay/abc"}}}};
        QTest::newRow("browser") << pay << 200 << true << false << true << "http://127.0.0.1:8780/pay/abc" << QStringList()
                                 << QStringList();
        // With checkout_app set, the address is not opened; the checkout form screen is pushed
        // instead.
        QTest::newRow("in-app checkout") << pay << 200 << true << true << true << "" << QStringList{"CheckoutFormScreen"}
                                         << QStringList();
        // Non-web addresses, such as a file or script address, are not opened and show the site
        // error, yet the charge still counts as accepted.
        QTest::newRow("not a web address")
            << Json{{"status", "ok"}, {"data", {{"url", "file:///etc/passwd"}}}} << 200 << true << false << true << ""
            << QStringList() << QStringList{CatalogFixture::w("site_error")};
        QTest::newRow("javascript")
            << Json{{"status", "ok"}, {"data", {{"url", "javascript:alert(1)"}}}} << 200 << true << false << true << ""
            << QStringList() << QStringList{CatalogFixture::w("site_error")};
        // A 422 refusal shows the fixed connection-error text.
        QTest::newRow("refused") << Json::object() << 422 << true << false << false << "" << QStringList()
                                 << QStringList{QStringLiteral("خطا در اتصال به وبسایت")};
        QTest::newRow("no answer") << Json() << 0 << true << false << false << "" << QStringList()
                                   << QStringList{CatalogFixture::w("error_internet")};
        // Offline, the charge stops before sending, so this answer is never used.
        QTest::newRow("no internet") << pay << 200 << false << false << false << "" << QStringList()
                                     << QStringList{CatalogFixture::w("error_internet")};
    }
    void chargeOutcomes()
    {
        QFETCH(Json, answer);
        QFETCH(int, status);
        QFETCH(bool, online);
        QFETCH(bool, checkoutApp);
        QFETCH(bool, accepted);
        QFETCH(QString, opened);
        m_f.peer->route(QStringLiteral("/wallet/get"), RecordingPeer::Reply::json(Json{{"status", "ok"}, {"data", walletData(10000)}}));
        // Status 0 makes the fixture reset the connection instead of replying. Real replies wait
        // 30 ms so the busy state can be observed.
        m_f.peer->route(QStringLiteral("/wallet/add"), status ? RecordingPeer::Reply::json(answer, status).after(30)
                                                              : RecordingPeer::Reply::reset());
        m_f.root->home().setApp(Json{{"checkout_app", checkoutApp}});
        m_f.root->account().setLoaded(true);
        WalletScreenModel vm;
        vm.setHome(&m_f.root->home());
        vm.setAccount(&m_f.root->account());
        vm.start();
        QTRY_COMPARE(vm.state(), ScreenLoad::Loaded);
        QSignalSpy closed(&vm, &WalletScreenModel::chargeAccepted);
        m_f.fakes.reachability->reachable = online;
        // Twenty thousand in Persian digits, above the minimum of 10000.
        vm.setAmount(QStringLiteral("۲۰۰۰۰"));
        vm.charge();
        // The screen is busy right after charge only when online; offline, the charge fails at
        // once.
        QCOMPARE(vm.charging(), online);
        // The busy state ends on every outcome.
        QTRY_VERIFY(!vm.charging());
        m_f.settle();
        QCOMPARE(closed.size(), accepted ? 1 : 0);
        // After acceptance, checkPrice reads false and the account's loaded flag is cleared; the
        // other outcomes leave both true.
        QCOMPARE(vm.checkPrice(), !accepted);
        QCOMPARE(m_f.root->account().loaded(), !accepted);
        // The first opened address, or an empty string if none was opened.
        QCOMPARE(m_f.fakes.urlLauncher->opened.isEmpty() ? QString() : m_f.fakes.urlLauncher->opened.first().first.toString(),
                 opened);
        QTEST(Navigator::instance()->screens(), "screens");
        QTEST(m_f.errors(), "shown");
        if (online) {
            // The network layer may send a post again once on a reset connection.
            const auto sent = m_f.peer->requestsTo(QStringLiteral("/wallet/add"));
            QVERIFY(!sent.isEmpty());
            QCOMPARE(sent.first().fieldNames(), (QStringList{"keyApi", "user_code", "credit_velora_wallet", "token_device"}));
            // The amount travels as typed.
            QCOMPARE(sent.first().field(QStringLiteral("credit_velora_wallet")), QStringLiteral("۲۰۰۰۰"));
        }
    }

    void closedMidRequest()
    {
        m_f.peer->route(QStringLiteral("/wallet/get"), RecordingPeer::Reply::json(Json{{"status", "ok"}, {"data", walletData(0)}}));
        // The charge answer is a 500 held back 100 ms so the model can be deleted while it is
        // pending.
        m_f.peer->route(QStringLiteral("/wallet/add"), RecordingPeer::Reply::json(QByteArrayLiteral("{}"), 500).after(100));
        QPointer<WalletScreenModel> vm = new WalletScreenModel;
        vm->setHome(&m_f.root->home());
        vm->setAccount(&m_f.root->account());
        vm->start();
        QTRY_COMPARE(vm->state(), ScreenLoad::Loaded);
        vm->setAmount(QStringLiteral("5"));
        vm->charge();
        // Two requests are expected: the load and the charge.
        QVERIFY(m_f.peer->waitForRequests(2));
        delete vm;
        QVERIFY(m_f.repliesEnded());
        // The late 500 must end without showing any snack message.
        QVERIFY(Snack::instance()->history().isEmpty());
    }

private:
    CatalogFixture m_f;
};

// A core application's event loop drives the fixture's replies and the QTRY waits.
QTEST_GUILESS_MAIN(TestWallet)
#include "tst_wallet.moc"
