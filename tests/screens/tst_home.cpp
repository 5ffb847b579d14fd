/*
 * Qt Test cases for the home screen model: the version check that opens the update dialog, that
 * dialog's link and second button, the tabs and shop access fixed when the model is built, the
 * live-chat button and page, and the press-back-twice exit. Each test gets a fresh AppRoot and
 * fake platform services from init, fills the HomeController with server-shaped JSON, then wires a
 * HomeScreenModel to the root's controllers through its four setters before reading its
 * properties. The fakes record URL launches, quit calls and system bar state, so side effects are
 * checked without a real platform.
 */
#include "controllers/auth_controller.h"
#include "controllers/home_controller.h"
#include "core/config.h"
#include "core/snack.h"
#include "core/navigator.h"
#include "fakes.h"
#include "root/app_root.h"
#include "screens/goftino/goftino_model.h"
#include "screens/home/home_screen_model.h"
#include "screens/home/version_check.h"

#include <QTest>

namespace {
} // namespace

class TestHome : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // Fakes are installed and app state reset before the root is rebuilt, so each test starts
        // from the same services and state whatever the previous test left behind.
        m_fakes = Fakes::install();
        resetAppState();
        // Resetting first destroys the old root before the new one is built; plain assignment
        // would construct the new AppRoot while the old one still exists.
        m_root.reset();
        m_root = std::make_unique<AppRoot>();
        // These are the labels checked later: the second button reads Continue or Close, and the
        // back hint reads Again to leave.
        home()->setWords(Json{{"continue", "Continue"}, {"app_close", "Close"}, {"d_back", "Again to leave"}});
    }

    // The installed version is 1.4.0. The rows show the server value read as a decimal number,
    // whether sent as a JSON number or a string, so 1.41 is newer while 1.10 reads as 1.1 and is
    // not; null and non-numeric text never count as newer.
    void versionCheck_data()
    {
        QTest::addColumn<QString>("appVer"); // JSON text, as the server sends it
        QTest::addColumn<bool>("newer");
        QTest::newRow("1.4 number") << "1.4" << false;
        QTest::newRow("1.4 text") << R"("1.4")" << false;
        QTest::newRow("1.41") << "1.41" << true;
        QTest::newRow("1.5") << "1.5" << true;
        QTest::newRow("2") << "2" << true;
        QTest::newRow("1.10 number reads 1.1") << "1.10" << false;
        QTest::newRow("1.10 text reads 1.1") << R"("1.10")" << false;
        QTest::newRow("1.3") << "1.3" << false;
        QTest::newRow("missing") << "null" << false;
        QTest::newRow("not a number") << R"("soon")" << false;
    }
    void versionCheck()
    {
        QFETCH(QString, appVer);
        QFETCH(bool, newer);
        // Parsing per row keeps the JSON type, number or string, that isNewerVersion receives.
        QCOMPARE(isNewerVersion(QStringLiteral("1.4.0"), Json::parse(appVer.toStdString())), newer);
    }

    void updateDialogHoldsTheShopper_data()
    {
        QTest::addColumn<bool>("closeApp");
        QTest::newRow("continue") << false;
        QTest::newRow("close") << true;
    }
    void updateDialogHoldsTheShopper()
    {
        QFETCH(bool, closeApp);
        // Version 1.5 is newer, so the dialog opens. The description's image has a file address
        // that must not survive into updateBody, and close_app picks the second button's label and
        // action.
        home()->setApp(Json{{"app_ver", "1.5"}, {"app_link", "https://example.com/app"}, {"close_app", closeApp},
                           {"app_desc", "<p>New <img src=\"file:///etc/passwd\"></p>"}});
        HomeScreenModel model;
        model.setHome(&m_root->home());
        model.setAuth(&m_root->auth());
        model.setShopStart(&m_root->shopStart());
        model.setLinks(&m_root->links());
        // start() runs the version check; appCheck and updateDialog are only meaningful after it.
        model.start();
        QVERIFY(model.appCheck());
        QVERIFY(model.updateDialog());
        QVERIFY(!model.updateBody().contains(QLatin1String("file:")));
        QCOMPARE(model.secondButtonText(), closeApp ? QStringLiteral("Close") : QStringLiteral("Continue"));

        model.openUpdateLink();
        QCOMPARE(m_fakes.urlLauncher->opened.size(), 1);
        QCOMPARE(m_fakes.urlLauncher->opened[0].first, QUrl(QStringLiteral("https://example.com/app")));
        QCOMPARE(m_fakes.urlLauncher->opened[0].second, UrlLauncher::Mode::ExternalApplication);
        QVERIFY(model.updateDialog()); // the link leaves the dialog open

        // With close_app the second button quits once and the dialog and check stay up; otherwise
        // nothing quits and both clear, letting the shopper in.
        model.secondButton();
        QCOMPARE(m_fakes.systemChrome->quitCalls, closeApp ? 1 : 0);
        QCOMPARE(model.appCheck(), closeApp);
        QCOMPARE(model.updateDialog(), closeApp);
    }

    void noNewerVersionLetsTheShopperIn()
    {
        // Bars start hidden so the checks below prove start() showed them and set the status bar
        // colour. Version 1.4 equals the installed one, so no dialog opens.
        m_fakes.systemChrome->barsVisible = false;
        home()->setApp(Json{{"app_ver", 1.4}});
        HomeScreenModel model;
        model.setHome(&m_root->home());
        model.setAuth(&m_root->auth());
        model.setShopStart(&m_root->shopStart());
        model.setLinks(&m_root->links());
        model.start();
        QVERIFY(!model.appCheck());
        QVERIFY(!model.updateDialog());
        QVERIFY(m_fakes.systemChrome->barsVisible);
        QCOMPARE(m_fakes.systemChrome->statusBarColor, Config::mainColor());
    }

    void updateLinkWithALocalAddressIsNotOpened()
    {
        // Version 9 is newer, so the dialog opens, but a file link is refused: nothing is launched
        // and the dialog stays open.
        home()->setApp(Json{{"app_ver", "9"}, {"app_link", "file:///etc/passwd"}});
        HomeScreenModel model;
        model.setHome(&m_root->home());
        model.setAuth(&m_root->auth());
        model.setShopStart(&m_root->shopStart());
        model.setLinks(&m_root->links());
        model.start();
        model.openUpdateLink();
        QVERIFY(m_fakes.urlLauncher->opened.isEmpty());
        QVERIFY(model.updateDialog());
    }

    // Each list has one screen per tab position. A guest gets Auth in the cart and account slots;
    // when sign-in is required a guest gets Auth in every slot and the shop is closed.
    void tabsAreFixedAtCreation_data()
    {
        QTest::addColumn<bool>("required");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QList<Screen>>("tabs");
        QTest::addColumn<bool>("shopOpen");
        using enum Screen;
        QTest::newRow("guest, open shop") << false << false << QList{Front, Categories, Auth, Auth} << true;
        QTest::newRow("user, open shop") << false << true << QList{Front, Categories, Cart, Auth} << true;
        QTest::newRow("guest, sign-in required") << true << false << QList{Auth, Auth, Auth, Auth} << false;
        QTest::newRow("user, sign-in required") << true << true << QList{Front, Categories, Cart, Auth} << true;
    }
    void tabsAreFixedAtCreation()
    {
        QFETCH(bool, required);
        QFETCH(bool, signedIn);
        QFETCH(QList<Screen>, tabs);
        QFETCH(bool, shopOpen);
        auth()->setRequireAuthApp(required);
        auth()->setIsLogin(signedIn);
        HomeScreenModel model;
        model.setHome(&m_root->home());
        model.setAuth(&m_root->auth());
        model.setShopStart(&m_root->shopStart());
        model.setLinks(&m_root->links());
        QCOMPARE(model.tabs(), tabs);
        QCOMPARE(model.shopOpen(), shopOpen);
        // Flipping the login state after the setters leaves the tabs as they were, so they are
        // read once rather than tracked.
        auth()->setIsLogin(!signedIn);
        QCOMPARE(model.tabs(), tabs);
    }

    // showChat follows activate_goftino alone. chatAtEnd is true only for goftino_x left, even
    // when the chat is switched off, and a missing side means the start side.
    void liveChatButton_data()
    {
        QTest::addColumn<QString>("settings");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("atEnd");
        QTest::newRow("left is the end side") << R"({"activate_goftino":true,"goftino_x":"left"})" << true << true;
        QTest::newRow("right is the start side") << R"({"activate_goftino":true,"goftino_x":"right"})" << true << false;
        QTest::newRow("side missing") << R"({"activate_goftino":true})" << true << false;
        QTest::newRow("switched off") << R"({"activate_goftino":false,"goftino_x":"left"})" << false << true;
        QTest::newRow("switch missing") << "{}" << false << false;
    }
    void liveChatButton()
    {
        QFETCH(QString, settings);
        QFETCH(bool, shown);
        QFETCH(bool, atEnd);
        home()->setSettings(Json::parse(settings.toStdString()));
        HomeScreenModel model;
        model.setHome(&m_root->home());
        model.setAuth(&m_root->auth());
        model.setShopStart(&m_root->shopStart());
        model.setLinks(&m_root->links());
        QCOMPARE(model.showChat(), shown);
        QCOMPARE(model.chatAtEnd(), atEnd);
    }

    void liveChatOpensTheChatPage()
    {
        // The goftino setting is the account id handed to the chat page.
        home()->setSettings(Json{{"goftino", "shop-42"}});
        HomeScreenModel model;
        model.setHome(&m_root->home());
        model.setAuth(&m_root->auth());
        model.setShopStart(&m_root->shopStart());
        model.setLinks(&m_root->links());
        // With a web view, openChat pushes the Goftino screen carrying the id as its argument.
        m_fakes.webView->isAvailable = true;
        model.openChat();
        QCOMPARE(Navigator::instance()->screens(), QStringList{QStringLiteral("Goftino")});
        QCOMPARE(Navigator::instance()->stack().last().args.value(QStringLiteral("id")).toString(), QStringLiteral("shop-42"));

        // Without a web view the page goes to the browser.
        m_fakes.webView->isAvailable = false;
        // Without a web view, the stack keeps its single screen and the page opens in the browser
        // under /c/ followed by the id.
        model.openChat();
        QCOMPARE(Navigator::instance()->depth(), 1);
        QCOMPARE(m_fakes.urlLauncher->opened.size(), 1);
        QCOMPARE(m_fakes.urlLauncher->opened[0].first.path(), QStringLiteral("/c/shop-42"));
        QCOMPARE(m_fakes.urlLauncher->opened[0].second, UrlLauncher::Mode::Browser);
    }

    void chatPageAddress()
    {
        // chatPage keeps the scheme, host and port of Config::chatUrl and puts the account as one
        // percent-encoded segment under /c/, so slashes and question marks in it cannot change the
        // path or add a query.
        const QUrl configured(Config::chatUrl());
        const QUrl page = GoftinoModel::chatPage(QStringLiteral("acc-1"));
        QCOMPARE(page.scheme(), configured.scheme());
        QCOMPARE(page.host(), configured.host());
        QCOMPARE(page.port(), configured.port());
        QCOMPARE(page.path(), QStringLiteral("/c/acc-1"));
        // An account cannot step out of the chat path.
        QCOMPARE(GoftinoModel::chatPage(QStringLiteral("../x?y")).path(QUrl::FullyEncoded), QStringLiteral("/c/..%2Fx%3Fy"));
    }

    // From another tab, back returns to Home without a hint or snack. On Home the first press
    // shows the hint snack, and a second press inside the window quits.
    void backButton()
    {
        HomeScreenModel model;
        model.setHome(&m_root->home());
        model.setAuth(&m_root->auth());
        model.setShopStart(&m_root->shopStart());
        model.setLinks(&m_root->links());
        home()->setTab(HomeController::Tab::Cart);
        QVERIFY(model.back());
        QCOMPARE(home()->tab(), HomeController::Tab::Home);
        QVERIFY(!model.backHint()); // no hint on the way back to the first tab
        QVERIFY(Snack::instance()->history().isEmpty());

        QVERIFY(model.back());
        QVERIFY(model.backHint());
        QCOMPARE(Snack::instance()->history().size(), 1);
        QCOMPARE(Snack::instance()->history().first().kind, Snack::Hint);
        QCOMPARE(Snack::instance()->history().first().body, QStringLiteral("Again to leave"));
        QCOMPARE(m_fakes.systemChrome->quitCalls, 0);
        QVERIFY(model.back());
        QCOMPARE(m_fakes.systemChrome->quitCalls, 1);
    }

    // Once kBackWindowMs passes the hint clears, so the next press opens a new window instead of
    // quitting; the extra second is slack for the timer.
    void backWindowCloses()
    {
        HomeScreenModel model;
        model.setHome(&m_root->home());
        model.setAuth(&m_root->auth());
        model.setShopStart(&m_root->shopStart());
        model.setLinks(&m_root->links());
        QVERIFY(model.back());
        QVERIFY(model.backHint());
        QTRY_VERIFY_WITH_TIMEOUT(!model.backHint(), HomeScreenModel::kBackWindowMs + 1000);
        QVERIFY(model.back()); // starts over
        QVERIFY(model.backHint());
        QCOMPARE(m_fakes.systemChrome->quitCalls, 0);
    }

    // Index 3 is the Account tab; an out-of-range 7 still leaves Account selected.
    void selectTabStaysInRange()
    {
        HomeScreenModel model;
        model.setHome(&m_root->home());
        model.setAuth(&m_root->auth());
        model.setShopStart(&m_root->shopStart());
        model.setLinks(&m_root->links());
        model.selectTab(3);
        QCOMPARE(home()->tab(), HomeController::Tab::Account);
        model.selectTab(7);
        QCOMPARE(home()->tab(), HomeController::Tab::Account);
    }

private:
    // Rebuilt in init for every test; home() and auth() dereference it, so they are usable only
    // after init.
    std::unique_ptr<AppRoot> m_root;
    [[nodiscard]] HomeController *home() const { return &m_root->home(); }
    [[nodiscard]] AuthController *auth() const { return &m_root->auth(); }
    // Handles to the installed fakes, replaced in init; tests set their switches and read their
    // recorded calls.
    Fakes m_fakes{};
};

// A core application is enough here, since these tests drive models without painting anything.
QTEST_GUILESS_MAIN(TestHome)
#include "tst_home.moc"
