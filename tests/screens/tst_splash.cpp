/*
 * Tests the splash start-up. distributeStartupData spreads a start-up answer over the home, auth
 * and cart controllers. SplashScreenModel sends the /splash request, handles its failures and
 * retries, times the splash, then hands over to the home screen. Before each test, init installs
 * fresh fakes, resets app state, builds a new AppRoot and points a TestClient at a listening
 * RecordingPeer whose routes decide every reply. The early tests call distributeStartupData
 * directly on fixture or hand-built JSON; the later ones run the splash model end to end and read
 * Navigator, Snack and the preference fake.
 */
#include "controllers/auth_controller.h"
#include "controllers/cart_controller.h"
#include "controllers/home_controller.h"
#include "core/config.h"
#include "core/navigator.h"
#include "core/snack.h"
#include "fakes.h"
#include "fixtures.h"
#include "recording_peer.h"
#include "root/app_root.h"
#include "screens/splash/splash_screen_model.h"
#include "screens/splash/startup_data.h"
#include "services/http_client.h"

#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;

namespace {
// The error body expected when the site answers but not usably; compared as a whole string.
const QString kConnectError = QStringLiteral("خطا در اتصال به وبسایت");


// auth and user are the two keys distributeStartupData requires before it accepts an answer; every
// other key falls back to a default.
Json minimalStartup()
{
    return Json{{"auth", Json::object()}, {"user", Json::object()}};
}

QByteArray answer(const Json &data)
{
    return QByteArray::fromStdString(Json{{"status", true}, {"data", data}}.dump());
}
} // namespace

class TestSplash : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_fakes = Fakes::install();
        resetAppState();
        m_root.reset();
        m_root = std::make_unique<AppRoot>();
        m_peer = std::make_unique<RecordingPeer>();
        QVERIFY(m_peer->listen());
        m_client = std::make_unique<TestClient>(*m_peer);
    }
    void cleanup()
    {
        m_peer.reset();
        m_client.reset();
    }

    void distributesEveryKeyAndLeavesSectionsInRestData()
    {
        const Json data = loadFixture(QStringLiteral("startup_full_fa.json"));
        // The full Persian fixture must be accepted and spread over all three controllers.
        QVERIFY(distributeStartupData(data, *home(), *auth(), *cart()));

        QCOMPARE(home()->word(QStringLiteral("home_text")), QStringLiteral("خانه"));
        QCOMPARE(json::text(home()->colors(), "main_color"), json::text(data["colors"], "main_color"));
        QCOMPARE(home()->slides().size(), data["slides"].size());
        QVERIFY(home()->sort() == data["sort"]);
        QCOMPARE(cart()->itemCount(), 3);
        QCOMPARE(home()->heightSlider(), QStringLiteral("180"));
        QVERIFY(home()->pages().has_value());
        QCOMPARE(home()->lastPosts().size(), data["last_posts"].size());
        QVERIFY(Config::isFa());

        // The table's keys are taken out; what is left is exactly the section data.
        QStringList rest;
        // restData holds only the keys the distribution table did not consume. The comparison is
        // order-sensitive, so the expected list follows restData's own iteration order.
        for (auto it = home()->restData().begin(); it != home()->restData().end(); ++it) {
            rest << QString::fromStdString(it.key());
        }
        QCOMPARE(rest, (QStringList{"amazing_offers", "custom_list_1", "banner_2", "custom_list_2", "banner_1"}));
    }

    void missingKeysTakeTheirDefaults()
    {
        // The cart starts at 9 to show that a missing total_cart resets the count to 0 instead of
        // keeping the old one.
        cart()->setItemCount(9);
        QVERIFY(distributeStartupData(minimalStartup(), *home(), *auth(), *cart()));
        QVERIFY(!home()->isSvg());
        QVERIFY(home()->words().is_object() && home()->words().empty());
        QVERIFY(home()->settings().is_object() && home()->menuList().is_array() && home()->sort().empty());
        QCOMPARE(cart()->itemCount(), 0);
        // A missing heightSlider comes out as the text "null", not an empty string.
        QCOMPARE(home()->heightSlider(), QStringLiteral("null"));
        // pages set but empty marks an accepted answer; a refused answer leaves pages unset.
        QVERIFY(home()->pages().has_value() && home()->pages()->empty());
        QVERIFY(home()->restData().empty());
        QVERIFY(Config::isFa()); // no is_fa: Persian
        QVERIFY(!auth()->isSmsRegister() && !auth()->requireAuthApp() && auth()->supportContact().isEmpty());
    }

    // Each key holds the wrong type. The words array gives an empty object and the slides string
    // an empty array. Text "4" is read as 4 items and the number 200.5 becomes the text "200.5".
    // Text "0" for is_fa switches to English.
    void valuesOfAnotherTypeAreReadDefensively()
    {
        Json data = minimalStartup();
        data["words"] = Json::array({1, 2});
        data["slides"] = "none";
        data["total_cart"] = "4";
        data["heightSlider"] = 200.5;
        data["settings"] = Json{{"is_fa", "0"}};
        QVERIFY(distributeStartupData(data, *home(), *auth(), *cart()));
        QVERIFY(home()->words().is_object() && home()->words().empty());
        QVERIFY(home()->slides().is_array() && home()->slides().empty());
        QCOMPARE(cart()->itemCount(), 4);
        QCOMPARE(home()->heightSlider(), QStringLiteral("200.5"));
        QVERIFY(!Config::isFa());
    }

    void authEntriesAndSignedInUser_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<bool>("signedIn");
        // An empty map, an empty list and null all mean signed out; only an object with content
        // signs someone in.
        QTest::newRow("empty map") << "{}" << false;
        QTest::newRow("empty list") << "[]" << false;
        QTest::newRow("null") << "null" << false;
        QTest::newRow("a user") << R"({"display_name":"Sara","role":["customer"]})" << true;
    }
    void authEntriesAndSignedInUser()
    {
        QFETCH(QString, user);
        QFETCH(bool, signedIn);
        // A stored token does not sign anyone in: the server's answer decides.
        m_fakes.preferences->setValue(QStringLiteral("user_code"), QStringLiteral("tok"));
        Json data = minimalStartup();
        // dis_register as the text "1" and add_displayname_field as the number 1 both read as
        // true. The display name is still not required when nothing says so.
        data["auth"] = Json{{"is_sms_reg", true},         {"req_auth_app", true}, {"dis_register", "1"},
                            {"is_on_time", false},         {"add_displayname_field", 1},
                            {"activate_referral_code", true}, {"support_contact", "021"}};
        data["user"] = Json::parse(user.toStdString());
        data["words"] = Json{{"text_login_btn", "Sign in"}};
        QVERIFY(distributeStartupData(data, *home(), *auth(), *cart()));
        QCOMPARE(auth()->isLogin(), signedIn);
        QCOMPARE(auth()->user().empty(), !signedIn);
        QVERIFY(auth()->isSmsRegister() && auth()->requireAuthApp() && auth()->registerDisabled() && !auth()->isOnTime());
        QVERIFY(auth()->addDisplaynameField() && auth()->activateReferralCode() && !auth()->isDisplaynameRequired());
        QCOMPARE(auth()->supportContact(), QStringLiteral("021"));
        QCOMPARE(auth()->loginButtonText(), QStringLiteral("Sign in"));
    }

    // Dropping either auth or user makes distributeStartupData refuse the answer and store
    // nothing, not even the words given; pages stays unset.
    void withoutAuthOrUserNothingIsStored_data()
    {
        QTest::addColumn<QString>("drop");
        QTest::newRow("auth") << "auth";
        QTest::newRow("user") << "user";
    }
    void withoutAuthOrUserNothingIsStored()
    {
        QFETCH(QString, drop);
        Json data = minimalStartup();
        data["words"] = Json{{"cart", "Cart"}};
        data.erase(drop.toStdString());
        QVERIFY(!distributeStartupData(data, *home(), *auth(), *cart()));
        QVERIFY(home()->words().empty());
        QVERIFY(!home()->pages().has_value());
    }

    void startsTheShopAndReplacesItselfByHome()
    {
        Json data = loadFixture(QStringLiteral("startup_full_en.json"));
        data["app"]["splash_time"] = 0;
        m_peer->route(QStringLiteral("/splash"), RecordingPeer::Reply::json(answer(data)));
        Navigator::instance()->push(Screen::Splash);
        SplashScreenModel splash;
        splash.setHome(&m_root->home());
        splash.setShopStart(&m_root->shopStart());
        // The model reports loading even before start is called.
        QVERIFY(splash.isLoading());
        splash.start();

        QTRY_VERIFY(!splash.isLoading());
        const auto sent = m_peer->requestsTo(QStringLiteral("/splash"));
        QCOMPARE(sent.size(), 1);
        // Field order is compared as sent. token is is_null because no user token is stored.
        // token_device takes the fake's value and is also saved to preferences, while app_ver goes
        // out empty.
        QCOMPARE(sent[0].fieldNames(), (QStringList{QStringLiteral("key"), QStringLiteral("token"), QStringLiteral("token_device"),
                                                    QStringLiteral("android_version"), QStringLiteral("model"),
                                                    QStringLiteral("app_ver")}));
        QCOMPARE(sent[0].field(QStringLiteral("token")), QStringLiteral("is_null"));
        QCOMPARE(sent[0].field(QStringLiteral("token_device")), QStringLiteral("value"));
        QCOMPARE(sent[0].field(QStringLiteral("app_ver")), QString());
        QCOMPARE(m_fakes.preferences->values.value(QStringLiteral("token_device")), QStringLiteral("value"));
        QVERIFY(!Config::isFa());
        // splash_2 and the splash colour come from the English fixture's app settings.
        QVERIFY(splash.splash2());
        QCOMPARE(splash.splashColor(), QColor(QStringLiteral("#0F766E")));
        // splash_time 0: the home screen follows at once.
        QTRY_COMPARE(Navigator::instance()->screens(), QStringList{QStringLiteral("HomeScreen")});
    }

    void storedUserTokenIsSent()
    {
        // A stored user_code is what goes out as the token field.
        m_fakes.preferences->setValue(QStringLiteral("user_code"), QStringLiteral("abc123"));
        m_peer->route(QStringLiteral("/splash"), RecordingPeer::Reply::json(answer(minimalStartup())));
        SplashScreenModel splash;
        splash.setHome(&m_root->home());
        splash.setShopStart(&m_root->shopStart());
        splash.start();
        QTRY_VERIFY(!splash.isLoading());
        QCOMPARE(m_peer->last().field(QStringLiteral("token")), QStringLiteral("abc123"));
    }

    void splashLayoutAndItsTime()
    {
        Json data = minimalStartup();
        // splash_2 false picks the full-screen picture layout, which hides the system bars. With
        // splash_time 1 the splash is still shown after 500 ms and home follows afterwards.
        data["app"] = Json{{"splash_2", false}, {"splash_time", 1}};
        data["media"] = Json{{"splash", "http://127.0.0.1/s.png"}};
        m_peer->route(QStringLiteral("/splash"), RecordingPeer::Reply::json(answer(data)));
        Navigator::instance()->push(Screen::Splash);
        SplashScreenModel splash;
        splash.setHome(&m_root->home());
        splash.setShopStart(&m_root->shopStart());
        splash.start();
        QTRY_VERIFY(!splash.isLoading());
        QVERIFY(!splash.splash2());
        QCOMPARE(splash.splashImage(), QStringLiteral("http://127.0.0.1/s.png"));
        QVERIFY(!m_fakes.systemChrome->barsVisible);
        QTest::qWait(500);
        QCOMPARE(Navigator::instance()->screens(), QStringList{QStringLiteral("SplashScreen")});
        QTRY_COMPARE(Navigator::instance()->screens(), QStringList{QStringLiteral("HomeScreen")});
        // The home screen grows in after the full-screen picture.
        QVERIFY(Navigator::instance()->stack().last().args.value(QStringLiteral("scaleIn")).toBool());
    }

    void failuresKeepTheSpinner_data()
    {
        QTest::addColumn<bool>("online");
        QTest::addColumn<int>("reply"); // 0 answer 500, 1 connection reset
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("body");
        QTest::addColumn<bool>("sent");
        // Expected snackbar texts per row. Without internet nothing is sent and the built-in title
        // and body are shown. Status 500 and an answer without user give no title and the
        // connection error. A reset connection gives the built-in title and body. A page that is
        // no JSON and an empty body give the built-in title with the connection error.
        const QString builtInTitle = QStringLiteral("خطا");
        const QString builtInBody = QStringLiteral("برای راه اندازی اپلیکیشن، اینترنت خود را روشن نمایید.");
        QTest::newRow("no internet") << false << 0 << builtInTitle << builtInBody << false;
        // No words yet, so the error snackbar has no title.
        QTest::newRow("status 500") << true << 0 << QString() << kConnectError << true;
        QTest::newRow("transport failure") << true << 1 << builtInTitle << builtInBody << true;
        // An answer that is no JSON is the site's fault, not the network's.
        QTest::newRow("not JSON") << true << 2 << builtInTitle << kConnectError << true;
        QTest::newRow("empty body") << true << 3 << builtInTitle << kConnectError << true;
        QTest::newRow("answer without the start-up data") << true << 4 << QString() << kConnectError << true;
    }
    void failuresKeepTheSpinner()
    {
        QFETCH(bool, online);
        QFETCH(int, reply);
        QFETCH(QString, title);
        QFETCH(QString, body);
        QFETCH(bool, sent);
        m_fakes.reachability->reachable = online;
        // reply indexes this list: status 500, reset, an HTML page, an empty text body, and an
        // answer whose data lacks user.
        const QList<RecordingPeer::Reply> replies = {
            RecordingPeer::Reply::json(QByteArrayLiteral("{}"), 500), RecordingPeer::Reply::reset(),
            RecordingPeer::Reply::text(QByteArrayLiteral("<html>busy</html>")), RecordingPeer::Reply::text(QByteArray()),
            RecordingPeer::Reply::json(answer(Json{{"auth", Json::object()}}))};
        m_peer->route(QStringLiteral("/splash"), replies.at(reply));
        Navigator::instance()->push(Screen::Splash);
        SplashScreenModel splash;
        splash.setHome(&m_root->home());
        splash.setShopStart(&m_root->shopStart());
        splash.start();
        QTRY_COMPARE(Snack::instance()->history().size(), 1);
        const auto shown = Snack::instance()->history().first();
        QCOMPARE(shown.kind, Snack::Error);
        QCOMPARE(shown.title, title);
        QCOMPARE(shown.body, body);
        // roundTrip lets any request in flight reach the peer before the request log is checked.
        QVERIFY(m_client->roundTrip());
        QCOMPARE(!m_peer->requests().isEmpty(), sent);
        // token_device is saved only when the device was online and the start got as far as
        // sending.
        QCOMPARE(m_fakes.preferences->values.contains(QStringLiteral("token_device")), online);
        QVERIFY(splash.isLoading());
        QVERIFY(splash.failed());
        QVERIFY(home()->words().empty());
        QCOMPARE(Navigator::instance()->screens(), QStringList{QStringLiteral("SplashScreen")});

        // The shopper taps the button once the shop answers again.
        m_fakes.reachability->reachable = true;
        m_peer->route(QStringLiteral("/splash"), RecordingPeer::Reply::json(answer(minimalStartup())));
        // retry clears failed at once, before any answer arrives; loading then ends and home is
        // shown.
        splash.retry();
        QVERIFY(!splash.failed());
        QTRY_VERIFY(!splash.isLoading());
        QVERIFY(!splash.failed());
        QTRY_COMPARE(Navigator::instance()->screens(), QStringList{QStringLiteral("HomeScreen")});
    }

    // No button needed: the splash tries again by itself when the system reports a network.
    void retriesWhenTheNetworkComesBack()
    {
        // Without reachability the start fails before any request is made.
        m_fakes.reachability->reachable = false;
        m_peer->route(QStringLiteral("/splash"), RecordingPeer::Reply::json(answer(minimalStartup())));
        SplashScreenModel splash;
        splash.setHome(&m_root->home());
        splash.setShopStart(&m_root->shopStart());
        splash.start();
        QTRY_VERIFY(splash.failed());
        QVERIFY(m_client->roundTrip());
        QVERIFY(m_peer->requests().isEmpty());
        // comeBack alone triggers a new start; no retry call is needed.
        m_fakes.reachability->comeBack();
        QTRY_VERIFY(!splash.isLoading());
        QCOMPARE(m_peer->requests().size(), 1);
        // Back again while nothing failed: no second start-up request.
        m_fakes.reachability->comeBack();
        QVERIFY(m_client->roundTrip());
        QCOMPARE(m_peer->requests().size(), 1);
    }

    void splashSecondsAreClamped_data()
    {
        // seconds is JSON text parsed into splash_time. Numbers and numeric strings are taken as
        // they are, negatives give 0, text that is no number gives 0, and anything beyond
        // kLongestSplashSeconds is cut to it.
        QTest::addColumn<QString>("seconds"); // JSON
        QTest::addColumn<int>("expected");
        QTest::newRow("ordinary") << "3" << 3;
        QTest::newRow("as text") << "\"2\"" << 2;
        QTest::newRow("negative") << "-5" << 0;
        QTest::newRow("huge") << "1e300" << int(SplashScreenModel::kLongestSplashSeconds);
        QTest::newRow("huge as text") << "\"99999999999999\"" << int(SplashScreenModel::kLongestSplashSeconds);
        QTest::newRow("not a number") << "\"soon\"" << 0;
    }
    void splashSecondsAreClamped()
    {
        QFETCH(QString, seconds);
        QFETCH(int, expected);
        Json data = minimalStartup();
        data["app"] = Json{{"splash_2", true}, {"splash_time", Json::parse(seconds.toStdString())}};
        m_peer->route(QStringLiteral("/splash"), RecordingPeer::Reply::json(answer(data)));
        SplashScreenModel splash;
        splash.setHome(&m_root->home());
        splash.setShopStart(&m_root->shopStart());
        splash.start();
        QTRY_VERIFY(!splash.isLoading());
        QCOMPARE(splash.splashSeconds(), expected);
    }

    void closedMidRequestDoesNothing()
    {
        // The 150 ms delay keeps the reply pending while the model is deleted.
        m_peer->route(QStringLiteral("/splash"), RecordingPeer::Reply::json(answer(minimalStartup())).after(150));
        Navigator::instance()->push(Screen::Splash);
        auto *splash = new SplashScreenModel;
        splash->setHome(&m_root->home());
        splash->setShopStart(&m_root->shopStart());
        splash->start();
        QVERIFY(m_peer->waitForRequests(1));
        delete splash;
        // Waiting for the reply to finish shows it lands after the model is gone: pages stays
        // unset, the splash screen is not replaced and no snack appears.
        QVERIFY(m_client->waitForFinished(1));
        QVERIFY(!home()->pages().has_value());
        QCOMPARE(Navigator::instance()->screens(), QStringList{QStringLiteral("SplashScreen")});
        QVERIFY(Snack::instance()->history().isEmpty());
    }

private:
    // The root survives cleanup; the next init destroys it before building another.
    std::unique_ptr<AppRoot> m_root;
    // These return the current root's controllers and are valid only while m_root holds a root.
    [[nodiscard]] HomeController *home() const { return &m_root->home(); }
    [[nodiscard]] AuthController *auth() const { return &m_root->auth(); }
    [[nodiscard]] CartController *cart() const { return &m_root->cart(); }
    Fakes m_fakes{};
    std::unique_ptr<RecordingPeer> m_peer;
    std::unique_ptr<TestClient> m_client;
};

QTEST_GUILESS_MAIN(TestSplash)
#include "tst_splash.moc"
