#include "app_session.h"
#include "model_rows.h"
#include "built_path.h"
#include "checkout_path.h"
#include "controllers/home_controller.h"
#include "core/app_entry.h"
#include "core/navigator.h"
#include "fakes.h"
#include "page_checks.h"

#include <QAbstractItemModel>
#include <QQuickWindow>
#include <QTest>

#include <exception>
#include <optional>

// The whole way of a bank payment: the Persian app places an order with the demo bank, the
// address it hands the system's browser is opened in a real (headless) browser and paid there,
// and the app's order list, refreshed, shows the order paid.
class TestBankPageJourney : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        orvanta::loadFonts();
        QVERIFY(m_app.openSignedIn(builtPath(ORVANTA_SHOP_BIN), QStringLiteral("fa"), m_fakes));
        m_window = m_app.window();
    }

    void cleanupTestCase()
    {
        m_app.close();
    }

    void payOnTheBankPage()
    {
        QVERIFY(reachCheckoutScreen(m_app.root(), m_window));
        QObject *checkout = topModel(m_window, "checkoutScreenModel");
        QVERIFY(checkout);
        // The wallet would pay part; the bank takes the rest either way.
        QMetaObject::invokeMethod(checkout, "selectGateWay", Q_ARG(QString, QStringLiteral("demo_bank")));
        QMetaObject::invokeMethod(checkout, "send");
        QTRY_COMPARE_WITH_TIMEOUT(Navigator::instance()->screens().last(), QStringLiteral("Orders"), 10000);
        QCOMPARE(m_fakes.urlLauncher->opened.size(), 1);
        const QUrl bank = m_fakes.urlLauncher->opened.first().first;
        QVERIFY2(bank.path().startsWith(QStringLiteral("/pay/")), qPrintable(bank.toString()));

        QObject *orders = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((orders = topModel(m_window, "ordersModel")), 10000);
        const QString id = newest(orders, "number");
        QCOMPARE(newest(orders, "statusText"), QStringLiteral("در انتظار پرداخت"));

        // The shopper pays in the browser the app sent them to.
        std::optional<webdriver::Browser> browser;
        try {
            browser.emplace();
            browser->go(bank.toString().toStdString());
            const std::string page = browser->text("main");
            QVERIFY2(page.find("#" + id.toStdString()) != std::string::npos, page.c_str());
            browser->click("button[value=pay]");
            browser->find("p.ok");
        } catch (const std::exception &e) {
            QFAIL(e.what());
        }

        // Back in the app, a pull on the list shows it paid.
        QMetaObject::invokeMethod(orders, "refresh");
        QTRY_VERIFY_WITH_TIMEOUT(!orders->property("refreshing").toBool(), 10000);
        QCOMPARE(newest(orders, "number"), id);
        QCOMPARE(newest(orders, "statusText"), QStringLiteral("در حال پردازش"));
    }

private:
    // A field of the newest order as its card reads it, by role name.
    static QString newest(const QObject *orders, const QByteArray &role)
    {
        return field(orders->property("orders").value<QAbstractItemModel *>(), 0, role).toString();
    }

    Fakes m_fakes{};
    AppSession m_app;
    QQuickWindow *m_window = nullptr;
};

QTEST_MAIN(TestBankPageJourney)
#include "tst_bank_page_journey.moc"
