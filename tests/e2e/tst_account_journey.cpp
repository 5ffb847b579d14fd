#include "app_session.h"
#include "built_path.h"
#include "controllers/auth_controller.h"
#include "controllers/home_controller.h"
#include "core/app_entry.h"
#include "core/navigator.h"
#include "demo_shop.h"
#include "fakes.h"
#include "item_tree.h"
#include "screens/profile/account_top_box.h"
#include "services/auth_service.h"
#include "services/http_client.h"

#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>
#include <QCoroTask>

// A signed-in shopper's account against the demo shop: the summary, a new profile picture served
// back, a wallet charge paid on the shop's pages, then orders, favourites and notifications.
class TestAccountJourney : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        orvanta::loadFonts();
    }

    void init()
    {
        m_fakes = Fakes::install();
        resetAppState();
    }
    void cleanup() { m_app.close(); }

    void accountJourney()
    {
        // The shop continues wallet charges on its web page, opened in the browser.
        QVERIFY(m_app.startShop(builtPath(ORVANTA_SHOP_BIN), QStringLiteral("fa"), {QStringLiteral("--web-checkout")}));

        // Sign in with the shop's demo shopper through the app's own request.
        m_fakes.preferences->values.insert(QStringLiteral("token_device"), QStringLiteral("value"));
        const Result signedIn = QCoro::waitFor(AuthService::checkPass(QStringLiteral("09120000000"), QStringLiteral("demo1234")));
        QVERIFY(signedIn && signedIn->ok());
        const QString token = json::text(signedIn->data(), "user_code");
        QVERIFY(!token.isEmpty());
        m_fakes.preferences->values.insert(QStringLiteral("user_code"), token);

        QVERIFY(m_app.loadApp());
        QQuickWindow *window = m_app.window();
        QVERIFY(m_app.root().auth().isLogin());

        // The account, as the account tab shows it.
        Navigator::instance()->push(Screen::Profile);
        QObject *profile = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((profile = named(*window, "profileModel")) && profile->property("state").toInt() == 2, 10000);
        QCOMPARE(profile->property("wallet").value<AccountWallet>().balance, QStringLiteral("500,000"));
        QCOMPARE(profile->property("person").value<AccountPerson>().displayName, QStringLiteral("نیکا فراهانی"));

        // A new picture, picked and saved, is what the shop serves back.
        QTemporaryDir dir;
        const QString picture = dir.filePath(QStringLiteral("me.png"));
        QImage image(64, 64, QImage::Format_RGB32);
        image.fill(QColor(20, 120, 200));
        QVERIFY(image.save(picture));
        m_fakes.filePicker->answer = QUrl::fromLocalFile(picture).toString();
        Navigator::instance()->push(Screen::EditProfile);
        QObject *editor = nullptr;
        QTRY_VERIFY((editor = named(*window, "editProfileModel")));
        QMetaObject::invokeMethod(editor, "pickPicture");
        QTRY_VERIFY(editor->property("isFile").toBool());
        QMetaObject::invokeMethod(named(*window, "updateButton"), "clicked");
        QTRY_VERIFY_WITH_TIMEOUT(avatar().contains(QLatin1String("/img/avatar/")), 10000);
        // The shop stores the picture encoded afresh: the same pixels, not the same bytes.
        QImage served;
        QVERIFY(served.loadFromData(get(QUrl(avatar()))));
        // Pixel by pixel: the served file also names its colour space, which QImage's == would count.
        QCOMPARE(served.size(), image.size());
        bool same = true;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                same = same && served.pixel(x, y) == image.pixel(x, y);
        QVERIFY(same);
        QVERIFY(avatar().startsWith(m_app.shop().base()));
        Navigator::instance()->back();

        // Charge the wallet; the payment is made on the shop's pages, as in the browser.
        Navigator::instance()->push(Screen::Wallet);
        QObject *wallet = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((wallet = named(*window, "walletModel")) && wallet->property("state").toInt() == 2, 10000);
        QCOMPARE(wallet->property("balance").toString(), QStringLiteral("500,000"));
        // The sheet's content joins the window only once the sheet is open.
        QMetaObject::invokeMethod(named(*window, "chargeButton"), "clicked");
        QTRY_VERIFY(named(*window, "submitCharge"));
        wallet->setProperty("amount", QStringLiteral("۲۰۰۰۰۰"));
        QVERIFY(wallet->property("checkPrice").toBool());
        QMetaObject::invokeMethod(named(*window, "submitCharge"), "clicked");
        QTRY_COMPARE_WITH_TIMEOUT(m_fakes.urlLauncher->opened.size(), 1, 10000);
        QVERIFY(!wallet->property("charging").toBool());
        payOnTheShopPages(m_fakes.urlLauncher->opened.first().first);
        Navigator::instance()->back();

        // The account reloads its summary after the charge: the new balance shows.
        QTRY_COMPARE_WITH_TIMEOUT(profile->property("wallet").value<AccountWallet>().balance, QStringLiteral("700,000"), 10000);
        QCOMPARE(profile->property("state").toInt(), 2);

        // Orders: the shop's nine and the top-up just paid; a pull asks the shop again.
        Navigator::instance()->push(Screen::Orders);
        QObject *orders = nullptr;
        QTRY_VERIFY((orders = named(*window, "ordersModel")));
        QCOMPARE(orders->property("orders").value<QObject *>()->property("count").toInt(), 10);
        QMetaObject::invokeMethod(orders, "refresh");
        QVERIFY(orders->property("refreshing").toBool());
        QTRY_VERIFY_WITH_TIMEOUT(!orders->property("refreshing").toBool(), 10000);
        QCOMPARE(orders->property("orders").value<QObject *>()->property("count").toInt(), 10);
        QTRY_VERIFY(cards(*window) == 10);
        // Back, as the window's back action asks it, lands on a fresh home on the account tab.
        QMetaObject::invokeMethod(window, "handleBack");
        QCOMPARE(Navigator::instance()->screens(), QStringList{QStringLiteral("HomeScreen")});
        QCOMPARE(m_app.root().home().tab(), HomeController::Tab::Account);

        Navigator::instance()->push(Screen::Favorites);
        QObject *favorites = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((favorites = named(*window, "favoritesModel")) && favorites->property("state").toInt() == 2, 10000);
        QCOMPARE(favorites->property("products").value<QObject *>()->property("count").toInt(), 2);
        Navigator::instance()->back();

        Navigator::instance()->push(Screen::Notifications);
        QObject *notes = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((notes = named(*window, "notificationsModel")) && notes->property("state").toInt() == 2, 10000);
        QVERIFY(notes->property("list").value<QObject *>()->property("count").toInt() >= 3);
    }

private:
    static QObject *named(QQuickWindow &window, const char *name)
    {
        return findInItemTree(window.contentItem(), QLatin1String(name));
    }

    QString avatar()
    {
        return json::text(m_app.root().auth().user(), "avatar");
    }

    static int cards(QQuickWindow &window)
    {
        QObject *list = named(window, "ordersList");
        return list ? list->property("count").toInt() : 0;
    }

    QByteArray get(const QUrl &url)
    {
        QNetworkReply *reply = m_browser.get(QNetworkRequest(url));
        const bool finished = QTest::qWaitFor([reply] { return reply->isFinished(); }, 10000);
        reply->deleteLater();
        return finished ? reply->readAll() : QByteArray();
    }

    // What a shopper does in the browser: fill the checkout page and pay on the bank page.
    void payOnTheShopPages(const QUrl &checkout)
    {
        QVERIFY(checkout.scheme() == QLatin1String("http"));
        const QString page = QString::fromUtf8(get(checkout));
        const auto first = [&page](const char *select) {
            const QRegularExpression re(QStringLiteral("name=\"%1\"><option value=\"([^\"]+)\"").arg(QLatin1String(select)));
            return re.match(page).captured(1);
        };
        QUrlQuery form;
        // As a browser does: the form's own one-use ticket, since the address's was used by showing the page.
        const QString ticket = QRegularExpression(QStringLiteral("name=\"tok\" value=\"([0-9a-f]+)\"")).match(page).captured(1);
        QVERIFY(!ticket.isEmpty());
        form.addQueryItem(QStringLiteral("tok"), ticket);
        form.addQueryItem(QStringLiteral("billing_first_name"), QStringLiteral("Nika"));
        form.addQueryItem(QStringLiteral("billing_last_name"), QStringLiteral("Farahani"));
        form.addQueryItem(QStringLiteral("billing_address_1"), QStringLiteral("12 Nastaran Lane"));
        form.addQueryItem(QStringLiteral("billing_postcode"), QStringLiteral("1563914471"));
        form.addQueryItem(QStringLiteral("billing_phone"), QStringLiteral("09120000000"));
        form.addQueryItem(QStringLiteral("place"), first("place"));
        form.addQueryItem(QStringLiteral("shipping"), first("shipping"));
        form.addQueryItem(QStringLiteral("gateway"), QStringLiteral("demo_bank"));
        const QUrl bank = post(checkout, form);
        QVERIFY2(bank.path().startsWith(QLatin1String("/pay/")), qPrintable(bank.toString()));
        QUrlQuery pay;
        pay.addQueryItem(QStringLiteral("action"), QStringLiteral("pay"));
        post(bank, pay);
    }

    // Posts a form; the address it redirects to, if any.
    QUrl post(const QUrl &url, const QUrlQuery &form)
    {
        QNetworkRequest request(url);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        QNetworkReply *reply = m_browser.post(request, form.query(QUrl::FullyEncoded).toUtf8());
        if (!QTest::qWaitFor([reply] { return reply->isFinished(); }, 10000)) {
            return {};
        }
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status != 200 && status != 303) {
            qWarning("%s answered %d: %s", qPrintable(url.path()), status, reply->readAll().constData());
        }
        return url.resolved(reply->header(QNetworkRequest::LocationHeader).toUrl());
    }

    Fakes m_fakes{};
    AppSession m_app;
    QNetworkAccessManager m_browser;
};

QTEST_MAIN(TestAccountJourney)
#include "tst_account_journey.moc"
