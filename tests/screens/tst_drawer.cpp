/*
 * Qt Test cases for the side-menu drawer, the sign-in gate screen, the login screen's support row
 * and the stand-alone page screen. All of them run on an AuthFixture that holds the app root, fake
 * preferences, a fake URL launcher, fake reachability and a recording network peer. Each case
 * needs init() to succeed and relies on cleanup() tearing the fixture down again. Screen models
 * are built on their own and wired to the root's controllers through setters, as a view would wire
 * them. They are then driven through activate/open calls, and the test checks the navigator stack,
 * the home tab, the closeRequested count and what the fakes recorded.
 */
#include "auth_fixture.h"
#include "model_rows.h"
#include "core/navigator.h"
#include "core/config.h"
#include "controllers/cart_controller.h"
#include "controllers/checkout_controller.h"
#include "controllers/myaccount_controller.h"
#include "platform/url_policy.h"
#include "root/app_root.h"
#include "screens/auth/auth_screen_model.h"
#include "screens/auth/login_screen_model.h"
#include "screens/drawer/drawer_screen_model.h"
#include "screens/home/home_screen_model.h"

#include <QRegularExpression>
#include "screens/home/side_menu.h"
#include "screens/page/page_screen_model.h"

#include <QPointer>

class TestDrawer : public QObject
{
    Q_OBJECT

    [[nodiscard]] HomeController *home() const { return &m_f.root->home(); }

    // A field of the menu's line `index`, read by role name as its delegate does.
    static QVariant row(DrawerScreenModel &vm, int index, const QByteArray &role)
    {
        return field(vm.rows(), index, role);
    }

    // A signed-in shopper with a cart, a checkout under way and a loaded account summary.
    void signInWithState()
    {
        // The token is stored under "user_code" so that the sign-out case can later prove the key
        // was removed from preferences.
        m_f.fakes.preferences->setValue(QStringLiteral("user_code"), QStringLiteral("tok-1"));
        // QVERIFY inside this void helper only leaves the helper; the calling test is marked
        // failed but keeps running its own lines.
        QVERIFY(m_f.auth()->signIn(AuthFixture::signedIn()["data"]));
        auto *cart = &m_f.root->cart();
        // Cart, checkout and account each get non-empty state here, down to a badge count of 2, so
        // that every one of them can be shown to be emptied by sign-out.
        cart->setCart(Json{{"items", {{"a", 1}}}});
        cart->setItemCount(2);
        cart->setTotal(QStringLiteral("120,000"));
        auto *checkout = &m_f.root->checkout();
        checkout->applyUserData(Json{{"info", {{"billing_phone", "0912"}}}});
        checkout->setCouponCode(QStringLiteral("OFF10"));
        checkout->setTotal(QStringLiteral("99"));
        auto *account = &m_f.root->account();
        account->setSummary(Json{{"wallet", {{"balance", "500"}}}, {"orders", {{"all", Json::array()}}}});
        account->setLoaded(true);
    }

private Q_SLOTS:
    void init() { QVERIFY(m_f.setUp()); }
    void cleanup() { m_f.tearDown(); }

    void signOutLeavesASignedOutHome()
    {
        signInWithState();
        // Three screens are stacked so that sign-out has to collapse a deeper stack down to the
        // single HomeScreen.
        Navigator::instance()->push(Screen::Home);
        Navigator::instance()->push(Screen::Product, {{QStringLiteral("id"), 15}});
        Navigator::instance()->push(Screen::Search);
        // The Account tab is chosen so that the reset to the Home tab is visible afterwards.
        home()->setTab(HomeController::Tab::Account);
        QSignalSpy closed(&m_f.root->sideMenu(), &SideMenu::closeRequested);
        QList<Screen> tabsWhenBuilt;
        // The fresh home screen is built when the stack changes: everything must be cleared by then.
        connect(Navigator::instance(), &Navigator::cleared, this, [this, &tabsWhenBuilt] {
            HomeScreenModel fresh;
            fresh.setHome(&m_f.root->home());
            fresh.setAuth(&m_f.root->auth());
            fresh.setShopStart(&m_f.root->shopStart());
            fresh.setLinks(&m_f.root->links());
            fresh.setAuth(m_f.auth());
            tabsWhenBuilt = fresh.tabs();
        });
        DrawerScreenModel drawer;
        drawer.setHome(&m_f.root->home());
        drawer.setAuth(m_f.auth());
        drawer.setSideMenu(&m_f.root->sideMenu());
        // Sign-out is the list's last line, and only while someone is signed in.
        const int last = drawer.rows()->rowCount() - 1;
        QCOMPARE(row(drawer, last, "iconName").toString(), QStringLiteral("sign-out"));
        QVERIFY(!row(drawer, last, "divider").toBool());
        // Activating the last row runs sign-out through the drawer, exactly as a tap would.
        drawer.activate(last);

        // Sign-out must drop the stored token, the login flag and the user map, leave only
        // HomeScreen on the Home tab, and close the menu exactly once.
        QVERIFY(!m_f.fakes.preferences->values.contains(QStringLiteral("user_code")));
        QVERIFY(!m_f.auth()->isLogin());
        QVERIFY(m_f.auth()->user().empty());
        QCOMPARE(m_f.stack(), QStringList{QStringLiteral("HomeScreen")});
        QCOMPARE(home()->tab(), HomeController::Tab::Home);
        QCOMPARE(closed.size(), 1);
        QCOMPARE(tabsWhenBuilt.mid(2), (QList{Screen::Auth, Screen::Auth}));

        auto *cart = &m_f.root->cart();
        QVERIFY(cart->cart().empty());
        QCOMPARE(cart->itemCount(), 0); // the badge
        auto *checkout = &m_f.root->checkout();
        QVERIFY(checkout->info().empty());
        QVERIFY(checkout->coupon().isEmpty());
        auto *account = &m_f.root->account();
        QVERIFY(!account->loaded());
        QVERIFY(account->wallet().empty() && account->orders().empty());
        // A newly built gate screen must now show the Login body, proving the signed-out state
        // reached the auth controller.
        AuthScreenModel authScreen;
        authScreen.setAuth(m_f.auth());
        QCOMPARE(authScreen.body(), Screen::Login);
        // Once nobody is signed in, the sign-out line disappears from the end of the list.
        QVERIFY(row(drawer, drawer.rows()->rowCount() - 1, "iconName").toString() != QStringLiteral("sign-out"));
    }

    // The window's back asks here first: an open menu is closed and the screen stays.
    void backClosesAnOpenMenu()
    {
        auto *menu = &m_f.root->sideMenu();
        QSignalSpy closed(menu, &SideMenu::closeRequested);
        // takeBack() answers true only while the menu is shown. It then consumes the back press,
        // emits closeRequested once and hides the menu. A second press therefore falls through
        // with no further emission.
        QVERIFY(!menu->takeBack());
        menu->setShown(true);
        QVERIFY(menu->takeBack());
        QCOMPARE(closed.size(), 1);
        QVERIFY(!menu->shown());
        QVERIFY(!menu->takeBack());
        QCOMPARE(closed.size(), 1);
    }

    // reqAuth feeds setRequireAuthApp and drawer is the expected drawerAttached(). A guest in a
    // shop that requires sign-in is the only row that gets no drawer.
    void authScreen_data()
    {
        QTest::addColumn<bool>("reqAuth");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<Screen>("body");
        QTest::addColumn<bool>("drawer");
        QTest::newRow("guest") << false << false << Screen::Login << true;
        QTest::newRow("guest, shop closed to guests") << true << false << Screen::Login << false;
        QTest::newRow("signed in") << true << true << Screen::Profile << true;
    }
    void authScreen()
    {
        QFETCH(bool, reqAuth);
        QFETCH(bool, signedIn);
        m_f.auth()->setRequireAuthApp(reqAuth);
        AuthScreenModel vm;
        vm.setAuth(&m_f.root->auth());
        QSignalSpy changed(&vm, &AuthScreenModel::signedInChanged);
        m_f.auth()->setIsLogin(signedIn);
        // On a fresh fixture, setting isLogin to false must not emit signedInChanged; switching to
        // true emits it once.
        QCOMPARE(changed.size(), signedIn ? 1 : 0);
        QTEST(vm.body(), "body");
        QTEST(vm.drawerAttached(), "drawer");
    }

    void header()
    {
        home()->setMedia(Json{{"bg_drawer", "https://shop.test/bg.png"}});
        DrawerScreenModel vm;
        vm.setHome(&m_f.root->home());
        vm.setAuth(&m_f.root->auth());
        vm.setSideMenu(&m_f.root->sideMenu());
        QVERIFY(!vm.signedIn());
        QCOMPARE(vm.signInText(), m_f.w("text_login_btn"));
        QSignalSpy closed(&m_f.root->sideMenu(), &SideMenu::closeRequested);
        // A guest tapping the header stays on HomeScreen, switches to the Account tab and closes
        // the menu.
        vm.openHeader();
        QCOMPARE(m_f.stack(), QStringList{QStringLiteral("HomeScreen")});
        QCOMPARE(home()->tab(), HomeController::Tab::Account);
        QCOMPARE(closed.size(), 1);
        // A guest is not offered sign-out, and asking anyway changes nothing.
        home()->setTab(HomeController::Tab::Cart);
        vm.signOut();
        QCOMPARE(m_f.stack(), QStringList{QStringLiteral("HomeScreen")});
        QCOMPARE(home()->tab(), HomeController::Tab::Cart);

        QSignalSpy changed(&vm, &DrawerScreenModel::userChanged);
        // The check is ">= 1" because signing in may announce the user more than once.
        QVERIFY(m_f.auth()->signIn(Json{{"user_code", "t"}, {"user", {{"display_name", "Nika"}, {"avatar", ""}}}}));
        QVERIFY(changed.size() >= 1);
        QVERIFY(vm.signedIn());
        QCOMPARE(vm.displayName(), QStringLiteral("Nika"));
        QVERIFY(vm.avatar().isEmpty()); // the built-in picture
        QCOMPARE(vm.headerImage(), QStringLiteral("https://shop.test/bg.png"));
        // With a background picture present, the header text is expected to be white.
        QCOMPARE(vm.headerText(), QColor(Qt::white));
        vm.openHeader();
        // A signed-in header tap pushes EditProfile instead of switching tabs.
        QCOMPARE(Navigator::instance()->fromTop(), Screen::EditProfile);
    }

    // The is_ticketing setting decides the fixed entries. Absent or false leaves six, and true
    // adds a seventh, which is Tickets.
    void fixedEntries_data()
    {
        QTest::addColumn<QByteArray>("ticketing");
        QTest::addColumn<int>("count");
        QTest::newRow("no setting") << QByteArray() << 6;
        QTest::newRow("off") << QByteArray("false") << 6;
        QTest::newRow("on") << QByteArray("true") << 7;
    }
    void fixedEntries()
    {
        QFETCH(QByteArray, ticketing);
        QFETCH(int, count);
        // An empty cell leaves the home settings untouched. Otherwise the text must be valid JSON,
        // because the parse result is dereferenced directly.
        if (!ticketing.isEmpty()) {
            Json settings = home()->settings();
            settings["is_ticketing"] = *json::parse(ticketing);
            home()->setSettings(std::move(settings));
        }
        DrawerScreenModel vm;
        vm.setHome(&m_f.root->home());
        vm.setAuth(&m_f.root->auth());
        vm.setSideMenu(&m_f.root->sideMenu());
        // The fixed entries come first in the menu's one list.
        QCOMPARE(vm.rows()->rowCount(), count + vm.menuEntries().size() + (vm.signedIn() ? 1 : 0));
        QCOMPARE(row(vm, 0, "label").toString(), m_f.w("home_text"));
        QCOMPARE(row(vm, 0, "iconName").toString(), QStringLiteral("house"));
        QSignalSpy closed(&m_f.root->sideMenu(), &SideMenu::closeRequested);
        // Opened from the home tab; the tickets keep it, so back from them shows it again.
        using Tab = HomeController::Tab;
        const QList<QPair<Screen, Tab>> expected = {
            {Screen::Home, Tab::Home},       {Screen::Favorites, Tab::Account}, {Screen::Blog, Tab::Home},
            {Screen::Home, Tab::Categories}, {Screen::Home, Tab::Cart},         {Screen::Home, Tab::Account},
            {Screen::Tickets, Tab::Home}};
        for (int i = 0; i < count; ++i) {
            // The tab is reset before each entry so that the expected tab reflects that entry
            // alone.
            home()->setTab(HomeController::Tab::Home);
            vm.activate(i);
            QCOMPARE(Navigator::instance()->fromTop(), expected[i].first);
            // Every fixed entry is pushed with the Platform transition.
            QCOMPARE(Navigator::instance()->stack().last().transition, Navigator::Platform);
            QCOMPARE(home()->tab(), expected[i].second);
        }
        QCOMPARE(closed.size(), count);
        // Each in-range activation pushed exactly one screen, so with six entries the stack holds
        // six. openEntry(count) is one past the end and must leave it at six.
        vm.openEntry(count); // out of range: nothing
        QCOMPARE(m_f.stack().size(), count);
    }

    void shopMenuAndSocialLinks()
    {
        // Five shop entries cover a product, a page, an app link, a script link that must be
        // refused, and a type ("video") with no target.
        home()->setMenuList(Json::array({
            {{"title", "Lamp"}, {"type", "product"}, {"value", 15}},
            {{"title", "Rules"}, {"type", "page"}, {"value", "402"}},
            {{"title", "Channel"}, {"type", "link"}, {"value", "tg://resolve?domain=orvanta"}},
            {{"title", "Bad"}, {"type", "link"}, {"value", "javascript:alert(1)"}},
            {{"title", "Other"}, {"type", "video"}, {"value", "1"}}}));
        // The second social link points at a local file and must never reach the URL launcher.
        home()->setListSocial(Json::array({{{"img", "https://shop.test/i.svg"}, {"link", "https://instagram.com/orvanta"}},
                                           {{"img", "https://shop.test/f.svg"}, {"link", "file:///etc/passwd"}}}));
        DrawerScreenModel vm;
        vm.setHome(&m_f.root->home());
        vm.setAuth(&m_f.root->auth());
        vm.setSideMenu(&m_f.root->sideMenu());
        QCOMPARE(vm.menuEntries(), (QStringList{"Lamp", "Rules", "Channel", "Bad", "Other"}));
        QCOMPARE(vm.socials().size(), 2);
        // The shop's menu follows the fixed entries in the one list; the last line has no divider.
        const int fixed = vm.rows()->rowCount() - 5;
        QCOMPARE(row(vm, fixed, "label").toString(), QStringLiteral("Lamp"));
        QCOMPARE(row(vm, fixed + 4, "label").toString(), QStringLiteral("Other"));
        QVERIFY(row(vm, fixed, "divider").toBool());
        QVERIFY(!row(vm, fixed + 4, "divider").toBool());
        QSignalSpy closed(&m_f.root->sideMenu(), &SideMenu::closeRequested);
        // The loop runs six times against five shop rows, so its last call lands past the end of
        // the list.
        for (int i = 0; i < 6; ++i) {
            vm.activate(fixed + i);
        }
        // Only the product and the page push screens: the app link opens outside, while the script
        // link and the video row push nothing.
        QCOMPARE(m_f.stack(), (QStringList{"Product", "PageScreen"}));
        // A product id travels as text.
        QCOMPARE(Navigator::instance()->stack().first().args.value(QStringLiteral("id")).typeId(), QMetaType::QString);
        QCOMPARE(Navigator::instance()->stack().last().args.value(QStringLiteral("id")).toInt(), 402);
        // Five in-range rows give five closes, including the refused script link and the unhandled
        // video row.
        QCOMPARE(closed.size(), 5); // put away before what it opens; not for an entry that is not there
        // Social 0 opens, social 1 is refused because of its file scheme, and social 9 is out of
        // range. The launcher therefore ends with the menu's app link followed by the first social
        // link.
        vm.openSocial(0);
        vm.openSocial(1);
        vm.openSocial(9);
        const auto &opened = m_f.fakes.urlLauncher->opened;
        QCOMPARE(opened.size(), 2);
        QCOMPARE(opened[0].first, QUrl(QStringLiteral("tg://resolve?domain=orvanta")));
        QCOMPARE(opened[1].first, QUrl(QStringLiteral("https://instagram.com/orvanta")));
    }

    // Each row is named by its own URL. Web, phone, mail, SMS and several app schemes are allowed,
    // while file, script, data, resource, intent and content schemes, a host-less https address
    // and ftp are refused.
    void outsideLinkPolicy_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("allowed");
        for (const char *ok : {"https://shop.test/x", "tel:02100000000", "mailto:a@b.test", "sms:0912",
                               "tg://resolve?domain=shop", "whatsapp://send?phone=98912", "instagram://user?username=shop",
                               "eitaa://shop", "bale://shop", "rubika://shop", "market://details?id=x"}) {
            QTest::newRow(ok) << QString::fromLatin1(ok) << true;
        }
        for (const char *bad : {"file:///etc/passwd", "javascript:alert(1)", "data:text/html,hi", "qrc:/Orvanta/x",
                                "intent://scan#Intent;scheme=zxing;end", "content://x", "https:///nohost",
                                "ftp://shop.test"}) {
            QTest::newRow(bad) << QString::fromLatin1(bad) << false;
        }
    }
    void outsideLinkPolicy()
    {
        QFETCH(QString, url);
        QTEST(isOpenableOutside(QUrl(url)), "allowed");
    }

    // The login model's support row and rules link are fed by the home pages map: faq_page 403 and
    // auth_rules 402.
    void supportRowAndRules()
    {
        m_f.settings(false, false);
        home()->setPages(Json{{"faq_page", 403}, {"auth_rules", 402}});
        LoginScreenModel vm;
        vm.setHome(&m_f.root->home());
        vm.setAuth(&m_f.root->auth());
        vm.setHome(&m_f.root->home());
        vm.setAuth(&m_f.root->auth());
        // With a non-zero faq_page the support area shows. Once the pages map only holds faq_page
        // 0, it is hidden.
        QVERIFY(vm.supportArea());
        QCOMPARE(vm.supportContact(), QStringLiteral("021"));
        // Calling support opens a tel: URI built from the contact, so "021" becomes tel:021.
        vm.callSupport();
        QCOMPARE(m_f.fakes.urlLauncher->opened.value(0).first, QUrl(QStringLiteral("tel:021")));
        // The rules link pushes PageScreen with the auth_rules id, 402.
        vm.openRules();
        QCOMPARE(m_f.stack(), QStringList{QStringLiteral("PageScreen")});
        QCOMPARE(Navigator::instance()->stack().last().args.value(QStringLiteral("id")).toInt(), 402);
        home()->setPages(Json{{"faq_page", 0}});
        QVERIFY(!vm.supportArea());
        // With both settings flags on, the forgot-password link hides and the prompt switches to
        // the SMS login text.
        m_f.settings(true, true);
        QVERIFY(!vm.showForgot());
        QCOMPARE(vm.prompt(), m_f.w("text_login_sms"));
    }

    void pageLoads()
    {
        // The title carries a literal "<b>" so that the test can show it is passed through as
        // given, not stripped.
        m_f.peer->route(QStringLiteral("/page_info"), RecordingPeer::Reply::json(Json{
            {"status", true},
            {"data", {{"title", "Rules <b>"}, {"content", "<p>one</p><table><tr><th>a</th><td>b</td></tr></table>"}}}}));
        // Switching the Persian flag off shows that the right-to-left wrapper checked below does
        // not depend on it.
        Config::setIsFa(false);
        PageScreenModel vm;
        vm.setPageId(402);
        // A page model counts as loading even before start() is called.
        QVERIFY(vm.loading());
        QVERIFY(vm.title().isEmpty());
        vm.start();
        QTRY_VERIFY(!vm.loading());
        // The page id goes out as the text "402".
        QCOMPARE(m_f.peer->last().field(QStringLiteral("id")), QStringLiteral("402"));
        QCOMPARE(vm.title(), QStringLiteral("Rules <b>"));
        QVERIFY(vm.content().contains(QLatin1String("<div dir=\"rtl\">"))); // right to left whatever the shop
        QVERIFY(vm.content().contains(QLatin1String("33%")));
        QVERIFY(!vm.refreshing());
    }

    void pageFailureOffersARetry_data()
    {
        // Rows shared with the catalog tests supply status, online and shown. A status of -1 marks
        // this file's own deeply nested body.
        CatalogFixture::addFailureRows("site_error");
        // An answer nested past any sane depth is no page: it is said, and the retry stays.
        QTest::newRow("nested 2,000 deep") << -1 << true << CatalogFixture::w("site_error");
    }
    void pageFailureOffersARetry()
    {
        QFETCH(int, status);
        QFETCH(bool, online);
        QFETCH(QString, shown);
        if (status < 0) {
            m_f.peer->route(QStringLiteral("/page_info"),
                            RecordingPeer::Reply::json("{\"status\":true,\"data\":" + QByteArray(2000, '[') + QByteArray(2000, ']') + "}"));
        } else {
            m_f.fail(QStringLiteral("/page_info"), status);
        }
        m_f.fakes.reachability->reachable = online;
        PageScreenModel vm;
        vm.start();
        QTRY_COMPARE(vm.state(), ScreenLoad::Failed);
        QCOMPARE(m_f.errors(), QStringList{shown});
        // Once reachability is back and the reply is good, calling start() again on the same model
        // reaches Loaded, so a failure leaves the model able to retry.
        m_f.fakes.reachability->reachable = true;
        m_f.peer->route(QStringLiteral("/page_info"), RecordingPeer::Reply::json(QByteArrayLiteral(
                                                          R"({"status": true, "data": {"title": "T", "content": ""}})")));
        vm.start();
        QTRY_COMPARE(vm.state(), ScreenLoad::Loaded);
    }

    void pageClosedMidRequest()
    {
        m_f.peer->route(QStringLiteral("/page_info"),
                        RecordingPeer::Reply::json(QByteArrayLiteral(R"({"status": true, "data": {}})")).after(100));
        QPointer<PageScreenModel> vm = new PageScreenModel;
        vm->start();
        QVERIFY(m_f.peer->waitForRequests(1));
        // The QPointer lets the deletion be observed. After it, the fixture must see every reply
        // ended and no snack shown.
        delete vm;
        QVERIFY(m_f.repliesEnded());
        QVERIFY(Snack::instance()->history().isEmpty());
    }

private:
    AuthFixture m_f;
};

// QTEST_GUILESS_MAIN runs these cases without a GUI application object.
QTEST_GUILESS_MAIN(TestDrawer)
#include "tst_drawer.moc"
