/*
 * Drives the shop app end to end against a demo shop process, signed in, in English. initTestCase
 * opens the app and rebuilds the home screen on its cart tab. The two test slots run in
 * declaration order on one session, so the second starts from whatever the first left. Products
 * come from the empty cart's suggestions and are added through QuickAddCartModel objects wired to
 * the session's home, auth and cart controllers, while screen models are found by object name and
 * driven through invokeMethod and their properties. The fakes record each URL the app opens, and
 * those URLs are then fetched with a QNetworkAccessManager to check the payment and the web
 * checkout.
 */
#include "app_session.h"
#include "model_rows.h"
#include "built_path.h"
#include "checkout_path.h"
#include "controllers/auth_controller.h"
#include "controllers/cart_controller.h"
#include "controllers/home_controller.h"
#include "controllers/myaccount_controller.h"
#include "core/app_entry.h"
#include "core/config.h"
#include "core/navigator.h"
#include "shop_entries.h"
#include "demo_shop.h"
#include "fakes.h"
#include "item_tree.h"
#include "screens/checkout/cart_lines.h"
#include "screens/checkout/quick_add_cart_model.h"
#include "services/auth_service.h"
#include "services/http_client.h"

#include <QAbstractItemModel>
#include <QCoroNetworkReply>
#include <QCoroTask>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <memory>

// A shopper pays for two products in the app, on the demo bank page, and finds the paid order;
// then a second cart goes through the shop's web checkout.
class TestCheckoutJourney : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        orvanta::loadFonts();
        QVERIFY(m_app.openSignedIn(builtPath(ORVANTA_SHOP_BIN), QStringLiteral("en"), m_fakes));
        m_window = m_app.window();
        // The home screen fixes its tabs when made: a fresh one, as signing in does.
        m_app.root().home().setTab(HomeController::Tab::Cart);
        Navigator::instance()->clearAndPushHome();
    }

    void cleanupTestCase()
    {
        m_app.close();
    }

    void payInTheApp()
    {
        QObject *cart = nullptr;
        // The cart screen model is looked up by object name; view 3 is the empty state, which is
        // what offers suggestions.
        QTRY_VERIFY_WITH_TIMEOUT((cart = topModel(m_window, "cartScreenModel")), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(cart->property("view").toInt(), 3 /* Empty */, 10000);
        const QList<ProductCardInfo> suggested = simpleSuggestions(cart);
        QVERIFY(suggested.size() >= 2);

        // Two products from the suggestions, through their quick-add buttons.
        for (int i = 0; i < 2; ++i) {
            // A fresh quick-add model for each product, wired to the same controllers the app
            // uses, so the add lands in the shared cart.
            QuickAddCartModel quick;
            quick.setHome(&m_app.root().home());
            quick.setAuth(&m_app.root().auth());
            quick.setCart(&m_app.root().cart());
            quick.setProduct(suggested[i]);
            quick.add();
            // Waiting for busy to clear keeps the two adds from overlapping.
            QTRY_VERIFY_WITH_TIMEOUT(!quick.busy(), 10000);
        }
        QTRY_COMPARE(m_app.root().cart().itemCount(), 2);
        QMetaObject::invokeMethod(cart, "load");
        // The quick adds showed the items already: wait for the reload itself.
        QTRY_VERIFY_WITH_TIMEOUT(cart->property("view").toInt() == 2 /* Items */ && !cart->property("busy").toBool(), 10000);
        auto *lines = cart->property("lines").value<CartLines *>();
        QCOMPARE(lines->count(), 2);

        // Two more of the first, one less again.
        for (int i = 0; i < 2; ++i) {
            QMetaObject::invokeMethod(cart, "increase", Q_ARG(int, 0));
            QTRY_VERIFY_WITH_TIMEOUT(!cart->property("busy").toBool(), 10000);
        }
        QMetaObject::invokeMethod(cart, "decrease", Q_ARG(int, 0));
        QTRY_VERIFY_WITH_TIMEOUT(!cart->property("busy").toBool(), 10000);
        QCOMPARE(lines->inCart(0), 2);
        QCOMPARE(m_app.root().cart().itemCount(), 3);

        // Going on from the cart pushes the checkout form; formToCheckoutScreen has to get past
        // that form before the payment model can be found.
        QMetaObject::invokeMethod(cart, "continueCheckout");
        QCOMPARE(Navigator::instance()->screens().last(), QStringLiteral("CheckoutFormScreen"));
        QVERIFY(formToCheckoutScreen(m_window));

        QObject *pay = nullptr;
        QTRY_VERIFY((pay = topModel(m_window, "checkoutScreenModel")));
        const QString before = pay->property("totalText").toString();
        // The coupon switch is turned on before the code is applied, and the total text must
        // change once the request is done.
        QMetaObject::invokeMethod(pay, "setCouponOn", Q_ARG(bool, true));
        QMetaObject::invokeMethod(pay, "applyCoupon", Q_ARG(QString, QStringLiteral("OFF10")));
        QTRY_VERIFY_WITH_TIMEOUT(!pay->property("isBusy").toBool(), 10000);
        const QString withCoupon = pay->property("totalText").toString();
        QVERIFY2(withCoupon != before, qPrintable(withCoupon));
        // The wallet switch starts on when the shop offers a share; the share is taken from
        // the wallet only once it is switched on here.
        if (pay->property("partialOn").toBool()) {
            QMetaObject::invokeMethod(pay, "setPartialOn", Q_ARG(bool, false));
            QTRY_VERIFY_WITH_TIMEOUT(!pay->property("isBusy").toBool(), 10000);
            QVERIFY(!pay->property("partialOn").toBool());
        }
        // The total is taken with the wallet share off, so turning it on must give a different
        // total.
        const QString withoutShare = pay->property("totalText").toString();
        QMetaObject::invokeMethod(pay, "setPartialOn", Q_ARG(bool, true));
        QTRY_VERIFY_WITH_TIMEOUT(!pay->property("isBusy").toBool(), 10000);
        QVERIFY(pay->property("partialOn").toBool());
        QVERIFY2(pay->property("totalText").toString() != withoutShare, qPrintable(withoutShare));

        QMetaObject::invokeMethod(pay, "selectGateWay", Q_ARG(QString, QStringLiteral("demo_bank")));
        QMetaObject::invokeMethod(pay, "send");
        QMetaObject::invokeMethod(pay, "send");
        // After sending, the app lands on the Orders screen, opens exactly one URL under the
        // shop's /pay/ path and empties the cart.
        QTRY_COMPARE_WITH_TIMEOUT(Navigator::instance()->screens().last(), QStringLiteral("Orders"), 10000);
        QCOMPARE(m_fakes.urlLauncher->opened.size(), 1);
        const QUrl bank = m_fakes.urlLauncher->opened.first().first;
        QVERIFY(bank.toString().startsWith(m_app.shop().base() + QStringLiteral("/pay/")));
        QCOMPARE(m_app.root().cart().itemCount(), 0);

        // The shopper pays on the bank page.
        QNetworkAccessManager nam;
        QNetworkRequest post(bank);
        post.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
        std::unique_ptr<QNetworkReply> paid(nam.post(post, QByteArrayLiteral("action=pay")));
        QVERIFY(QTest::qWaitFor([&] { return paid->isFinished(); }, 10000));
        QCOMPARE(paid->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);

        // The order list, pulled to refresh, shows it paid.
        QObject *orders = nullptr;
        QTRY_VERIFY((orders = topModel(m_window, "ordersModel")));
        // Orders are refreshed by hand, since the list was loaded before the payment went through.
        QMetaObject::invokeMethod(orders, "refresh");
        QTRY_VERIFY_WITH_TIMEOUT(!orders->property("refreshing").toBool(), 10000);
        // The newest order's fields as its card reads them, by role name.
        const auto *rows = orders->property("orders").value<QAbstractItemModel *>();
        QVERIFY(rows && rows->rowCount() > 0);
        const auto newest = [rows](const QByteArray &role) {
            return field(rows, 0, role).toString();
        };
        // The newest order is row 0; once paid, its status must no longer read as pending and a
        // payment method must be set.
        QVERIFY2(newest("statusText") != QLatin1String("Pending payment"), qPrintable(newest("statusText")));
        QCOMPARE(newest("paymentMethod").isEmpty(), false);
    }

    void sameCartOnTheWebCheckout()
    {
        auto *home = &m_app.root().home();
        // With checkout_app set to false, continuing from the cart is expected to open a link
        // instead of the in-app form.
        putApp(m_app.root().home(), "checkout_app", false);
        home->setTab(HomeController::Tab::Cart);
        Navigator::instance()->clearAndPushHome();
        QObject *cart = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((cart = topModel(m_window, "cartScreenModel")) && cart->property("view").toInt() == 3, 10000);
        QuickAddCartModel quick;
        quick.setHome(&m_app.root().home());
        quick.setAuth(&m_app.root().auth());
        quick.setCart(&m_app.root().cart());
        const QList<ProductCardInfo> suggested = simpleSuggestions(cart);
        QVERIFY(!suggested.isEmpty());
        quick.setProduct(suggested.first());
        quick.add();
        QTRY_VERIFY_WITH_TIMEOUT(!quick.busy(), 10000);
        QMetaObject::invokeMethod(cart, "load");
        QTRY_VERIFY_WITH_TIMEOUT(cart->property("view").toInt() == 2 && !cart->property("busy").toBool(), 10000);

        // Cleared so the size check below counts only the link opened by this checkout.
        m_fakes.urlLauncher->opened.clear();
        QMetaObject::invokeMethod(cart, "continueCheckout");
        QCOMPARE(m_fakes.urlLauncher->opened.size(), 1);
        const QUrl link = m_fakes.urlLauncher->opened.first().first;
        // The link names the built-in shop address; this test's shop listens on a port of its own.
        QVERIFY(link.toString().startsWith(Config::serverBase() + QLatin1Char('/')));
        QVERIFY(link.query().startsWith(QStringLiteral("tok=")));

        // The shop knows the link and shows this shopper's cart there.
        QUrl atTestShop(m_app.shop().base());
        atTestShop.setPath(link.path());
        atTestShop.setQuery(link.query());
        QNetworkAccessManager nam;
        std::unique_ptr<QNetworkReply> page(nam.get(QNetworkRequest(atTestShop)));
        QVERIFY(QTest::qWaitFor([&] { return page->isFinished(); }, 10000));
        QCOMPARE(page->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
        const QString html = QString::fromUtf8(page->readAll());
        const QString title = json::text(cart->property("lines").value<CartLines *>()->item(0), "title");
        // The product title may appear HTML-escaped or as is, so either form passes.
        QVERIFY2(html.contains(title.toHtmlEscaped()) || html.contains(title), qPrintable(title));
    }

private:
    // m_fakes comes before m_app, so it is built first and already exists when initTestCase passes
    // it to openSignedIn.
    Fakes m_fakes{};
    AppSession m_app;
    QQuickWindow *m_window = nullptr;
};

QTEST_MAIN(TestCheckoutJourney)
#include "tst_checkout_journey.moc"
