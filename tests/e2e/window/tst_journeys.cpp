#include "app_session.h"
#include "model_rows.h"
#include "built_path.h"
#include "checkout_path.h"
#include "controllers/checkout_controller.h"
#include "controllers/myaccount_controller.h"
#include "core/a11y_text.h"
#include "core/app_entry.h"
#include "core/helpers.h"
#include "core/navigator.h"
#include "core/snack.h"
#include "fakes.h"
#include "journey.h"
#include "root/app_root.h"
#include "screens/checkout/order_placement.h"
#include "screens/home/side_menu.h"

#include <QAbstractItemModel>
#include <QCoroTask>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

// A shopper's hands on the real window: controls found by what a screen reader hears, pressed
// where they are drawn, typed into with keys; in Persian right to left and English left to
// right, with the shop answering well and badly.
class TestJourneys : public QObject
{
    Q_OBJECT

    Fakes m_fakes{};
    AppSession m_app;

    // The app signed in, against a shop started with `faults`.
    bool openSignedIn(const QString &lang, const QStringList &faults = {})
    {
        QStringList options;
        for (const QString &f : faults) {
            options << QStringLiteral("--fault") << f;
        }
        m_fakes = Fakes::install();
        resetAppState();
        return m_app.open(builtPath(ORVANTA_SHOP_BIN), lang, options) && m_app.signIn(m_fakes);
    }
    bool openCheckout(const QString &lang, const QStringList &faults = {})
    {
        return openSignedIn(lang, faults) && reachCheckoutScreen(m_app.root(), m_app.window());
    }

    QString checkoutWord(const char *key, const QString &fallback = {}) const
    {
        return m_app.root().checkout().checkoutWord(QLatin1String(key), fallback);
    }

    int orderCount() const
    {
        const Result r = QCoro::waitFor(m_app.root().account().getOrders());
        return r && r->ok() ? int(json::at(json::at(r->data(), "orders"), "all").size()) : -1;
    }

    // What the app said so far, for a failure's message.
    static QString snacks()
    {
        QStringList said;
        for (const auto &s : Snack::instance()->history()) {
            said << s.body;
        }
        return said.join(QStringLiteral(" | "));
    }

    // A gateway that needs no browser: the order ends on the thank-you screen.
    static QString offlineGatewayTitle(QObject *vm)
    {
        // Read as a delegate reads a row: by role name.
        const auto *rows = qobject_cast<const QAbstractItemModel *>(vm->property("gateways").value<QObject *>());
        for (int row = 0; rows && row < rows->rowCount(); ++row) {
            if (field(rows, row, "key").toString() == QLatin1String("cod")) {
                return field(rows, row, "title").toString();
            }
        }
        return {};
    }

private Q_SLOTS:
    void initTestCase() { orvanta::loadFonts(); }
    void cleanup() { m_app.close(); }

    void couponAndWalletByHand_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::newRow("Persian") << "fa";
        QTest::newRow("English") << "en";
    }
    void couponAndWalletByHand()
    {
        QFETCH(QString, lang);
        QVERIFY(openCheckout(lang));
        QObject *vm = topModel(m_app.window(), "checkoutScreenModel");
        Journey hand(m_app.window());

        // The coupon: switch it on, tap the field, type the code, apply.
        const QString before = vm->property("totalText").toString();
        QVERIFY2(hand.tap(checkoutWord("have_coupon")), qPrintable(hand.report()));
        QTRY_VERIFY(vm->property("couponOn").toBool());
        QVERIFY2(hand.type(checkoutWord("coupon", QStringLiteral("کد تخفیف")), QStringLiteral("OFF10")), qPrintable(hand.report()));
        QCOMPARE(vm->property("couponText").toString(), QStringLiteral("OFF10"));
        QVERIFY2(hand.tap(checkoutWord("apply_coupon")), qPrintable(hand.report()));
        QTRY_VERIFY_WITH_TIMEOUT(!vm->property("isBusy").toBool() && vm->property("totalText").toString() != before, 10000);
        QCOMPARE(m_app.root().checkout().coupon(), QStringLiteral("OFF10"));

        // The wallet share: the switch says what the total holds, both ways.
        const QString wallet = checkoutWord("pay_with_wallet", QStringLiteral("پرداخت با کیف پول"));
        for (int flip = 0; flip < 2; ++flip) {
            const bool on = vm->property("partialOn").toBool();
            const QString total = vm->property("totalText").toString();
            QVERIFY2(hand.tap(wallet), qPrintable(hand.report()));
            QTRY_VERIFY_WITH_TIMEOUT(!vm->property("isBusy").toBool() && vm->property("partialOn").toBool() != on, 10000);
            QVERIFY2(vm->property("totalText").toString() != total, qPrintable(total));
        }
        QVERIFY2(hand.failures().isEmpty(), qPrintable(hand.report()));
    }

    // The shop takes the order and then sends a broken page: the app finds the order and says so.
    void orderWhoseAnswerIsLost_data() { couponAndWalletByHand_data(); }
    void orderWhoseAnswerIsLost()
    {
        QFETCH(QString, lang);
        QVERIFY(openCheckout(lang, {QStringLiteral("/checkout=html")}));
        const int before = orderCount();
        QVERIFY(before >= 0);
        QObject *vm = topModel(m_app.window(), "checkoutScreenModel");
        Journey hand(m_app.window());
        QVERIFY2(hand.tap(offlineGatewayTitle(vm)), qPrintable(hand.report()));
        Snack::instance()->clearHistory();
        QVERIFY2(hand.tap(word(QStringLiteral("text_checkout"))), qPrintable(hand.report()));
        QTRY_COMPARE_WITH_TIMEOUT(Navigator::instance()->screens().last(), QStringLiteral("Orders"), 20000);
        QCOMPARE(m_app.root().orders().stage(), OrderPlacement::Idle);
        QCOMPARE(orderCount(), before + 1);
        bool saidPlaced = false;
        for (const auto &s : Snack::instance()->history()) {
            saidPlaced = saidPlaced || s.kind == Snack::Success;
            QVERIFY2(s.kind != Snack::Error, qPrintable(s.body));
        }
        QVERIFY(saidPlaced);
    }

    // Back is ignored while a slow order runs; its answer is still carried out.
    void backDuringASlowOrder_data() { couponAndWalletByHand_data(); }
    void backDuringASlowOrder()
    {
        QFETCH(QString, lang);
        QVERIFY(openCheckout(lang, {QStringLiteral("/checkout=slow:2500")}));
        QObject *vm = topModel(m_app.window(), "checkoutScreenModel");
        Journey hand(m_app.window());
        QVERIFY2(hand.tap(offlineGatewayTitle(vm)), qPrintable(hand.report()));
        QVERIFY2(hand.tap(word(QStringLiteral("text_checkout"))), qPrintable(hand.report()));
        QTRY_VERIFY(m_app.root().orders().busy());
        hand.key(Qt::Key_Escape);
        QVERIFY2(Navigator::instance()->screens().last() == QLatin1String("CheckoutScreen"),
                 qPrintable(QStringLiteral("after Escape: ") + Navigator::instance()->screens().join(u' ')));
        QVERIFY2(hand.tap(A11yText::back()), qPrintable(hand.report()));
        QVERIFY2(Navigator::instance()->screens().last() == QLatin1String("CheckoutScreen"),
                 qPrintable(Navigator::instance()->screens().join(u' ') + u' ' + snacks()));
        // What the shopper waits for is said on screen.
        QVERIFY(!m_app.root().orders().stageText().isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(Navigator::instance()->screens().mid(Navigator::instance()->depth() - 2),
                                  (QStringList{QStringLiteral("Orders"), QStringLiteral("ThankYou")}), 15000);
        QVERIFY2(hand.failures().isEmpty(), qPrintable(hand.report()));
    }

    // The ticket list's first load fails; the retry a mouse reaches brings it.
    void ticketsFailThenRetry_data() { couponAndWalletByHand_data(); }
    void ticketsFailThenRetry()
    {
        QFETCH(QString, lang);
        QVERIFY(openSignedIn(lang, {QStringLiteral("/tickets=500*1")}));
        Navigator::instance()->push(Screen::Tickets);
        Journey hand(m_app.window());
        const QString retry = lang == QLatin1String("fa") ? QStringLiteral("تلاش دوباره") : QStringLiteral("Try again");
        QVERIFY2(hand.tap(retry), qPrintable(hand.report()));
        QObject *list = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((list = topModel(m_app.window(), "ticketsModel")) && list->property("state").toInt() == 2,
                                 10000);
        QVERIFY(list->property("tickets").value<QObject *>()->property("count").toInt() > 0);
        QVERIFY(!hand.reachable(retry));
    }
    // A product page that cannot load still shows the way back, and it leads back.
    void productFailsBackStaysInReach_data() { couponAndWalletByHand_data(); }
    void productFailsBackStaysInReach()
    {
        QFETCH(QString, lang);
        QVERIFY(openSignedIn(lang, {QStringLiteral("/product=500")}));
        const int depth = Navigator::instance()->depth();
        Navigator::instance()->push(Screen::Product, {{QStringLiteral("id"), 114}});
        Journey hand(m_app.window());
        const QString retry = lang == QLatin1String("fa") ? QStringLiteral("تلاش دوباره") : QStringLiteral("Try again");
        QTRY_VERIFY_WITH_TIMEOUT(hand.reachable(retry), 10000);
        QVERIFY2(hand.tap(A11yText::back()), qPrintable(hand.report()));
        QTRY_COMPARE(Navigator::instance()->depth(), depth);
        QVERIFY2(hand.failures().isEmpty(), qPrintable(hand.report()));
    }
    // The side menu: an entry leads on and the menu is gone; Escape and a tap beside it close it.
    void sideMenuNeverStaysOpen_data() { couponAndWalletByHand_data(); }
    void sideMenuNeverStaysOpen()
    {
        QFETCH(QString, lang);
        QVERIFY(openSignedIn(lang));
        Journey hand(m_app.window());
        auto *menu = (&m_app.root().sideMenu());
        const QString about = lang == QLatin1String("fa") ? QStringLiteral("درباره اوروانتا") : QStringLiteral("About Orvanta");

        QVERIFY2(hand.tap(A11yText::menu()), qPrintable(hand.report()));
        QTRY_VERIFY(menu->shown());
        QVERIFY2(hand.tap(about), qPrintable(hand.report()));
        QTRY_COMPARE(Navigator::instance()->screens().last(), QStringLiteral("PageScreen"));
        QTRY_VERIFY(!menu->shown());
        QVERIFY2(hand.tap(A11yText::close()), qPrintable(hand.report()));
        QTRY_COMPARE(Navigator::instance()->depth(), 1);

        QVERIFY2(hand.tap(A11yText::menu()), qPrintable(hand.report()));
        QTRY_VERIFY(menu->shown());
        QTest::qWait(400); // fully out, as a person would see it
        hand.key(Qt::Key_Escape);
        QTRY_VERIFY(!menu->shown());
        QCOMPARE(Navigator::instance()->depth(), 1); // Escape closed the menu, nothing more

        QVERIFY2(hand.tap(A11yText::menu()), qPrintable(hand.report()));
        QTRY_VERIFY(menu->shown());
        QTest::qWait(400);
        // The menu slides in from the reading side; the other edge is the page behind it.
        const qreal beside = lang == QLatin1String("fa") ? 12 : m_app.window()->width() - 12;
        hand.tapAt(QPointF(beside, m_app.window()->height() / 2.0));
        QTRY_VERIFY(!menu->shown());
        QCOMPARE(Navigator::instance()->depth(), 1);
        QVERIFY2(hand.failures().isEmpty(), qPrintable(hand.report()));
    }
};

QTEST_MAIN(TestJourneys)
#include "tst_journeys.moc"
