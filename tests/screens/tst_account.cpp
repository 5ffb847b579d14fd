/*
 * Tests the account tab's view models against a recording peer that plays the shop: the profile
 * screen, the orders list and order details, favorites and notifications. Each case gets a fresh
 * CatalogFixture from init, with a signed-in person and a stored user code. The account summary
 * lives on the app root, so several screens and later visits share one fetch until its loaded flag
 * is cleared. Data-driven cases feed malformed JSON and check that every shown field reads as text
 * or empty and that only web pictures are shown. Closing screens mid-request must show no
 * snackbar.
 */
#include "shop_entries.h"
#include "model_rows.h"
#include "catalog_fixture.h"
#include "controllers/auth_controller.h"
#include "controllers/myaccount_controller.h"
#include "core/config.h"
#include "core/navigator.h"
#include "root/app_root.h"
#include "screens/profile/account_summary.h"
#include "screens/profile/favorites_screen_model.h"
#include "screens/profile/list_notifications_model.h"
#include "screens/profile/order_screen_model.h"
#include "screens/profile/orders_model.h"
#include "screens/profile/profile_screen_model.h"

#include <QPointer>
#include <QSignalSpy>

namespace {

// A "/myaccount" data map with the given wallet and order lists.
Json summary(Json wallet = {{"wallet_activate", true}, {"is_woowallet", false}, {"balance", "500,000"}},
             Json orders = {{"processing", Json::array({{{"id", 7}}})}, {"completed", Json::array()}, {"all", Json::array({{{"id", 7}}})}})
{
    // The defaults give an active wallet and one order with id 7, which is in both processing and
    // all. They also give a contact phone, a web picture for completed orders and a local file
    // address for all orders, one product slide, slider height 150 and an offers block with one
    // product. Callers swap the wallet or orders to probe single fields.
    return {{"wallet", wallet},
            {"contactus", {{"contactus_activate", true}, {"contactus_phone", "02100000000"}}},
            {"media", {{"completed_img", "http://shop.test/done.png"}, {"all_orders_img", "file:///etc/passwd"}}},
            {"orders", orders},
            {"slides", Json::array({{{"img", "http://shop.test/s.png"}, {"type", "product"}, {"value", 12}}})},
            {"height_slider", 150},
            {"offers", {{"title", "For you"}, {"products", Json::array({{{"id", 1}}})}}}};
}

// The fields of each row, in role order, as text: a table of what a list shows.
QList<QStringList> shown(const QAbstractItemModel &rows, const QList<QByteArray> &roles)
{
    // Converts each cell with toString, so numbers and flags compare as text. Rows come in model
    // order and columns in the order of roles.
    QList<QStringList> out;
    for (int row = 0; row < rows.rowCount(); ++row) {
        QStringList fields;
        for (const QByteArray &role : roles) {
            fields << field(rows, row, role).toString();
        }
        out << fields;
    }
    return out;
}

// Role columns of an order card and of its lines, in the order the expected tables list them.
const QList<QByteArray> kOrderRoles{"number", "date", "total", "statusText", "paymentMethod"};
const QList<QByteArray> kLineRoles{"title", "quantity", "total"};

QStringList menuActions(ProfileScreenModel &vm)
{
    QStringList out;
    // Maps each menu row's integer action back to its enum key name, so the menu is compared as a
    // list of names such as Wallet or SignOut.
    const QMetaEnum e = QMetaEnum::fromType<ProfileScreenModel::MenuAction>();
    const ValueRows &menu = *vm.menu();
    for (int row = 0; row < menu.rowCount(); ++row) {
        out << QLatin1String(e.valueToKey(field(menu, row, "action").toInt()));
    }
    return out;
}

// JSON text for a table row; written as a literal, an address's "//" inside a raw string would
// end moc's reading of the class.
QByteArray dumped(const Json &j)
{
    return QByteArray::fromStdString(j.dump());
}

// Where a tap led: the screen pushed and its id, else the address opened outside, else nothing.
template <class Tap>
QString ledTo(const FakeUrlLauncher &launcher, Tap &&tap)
{
    // Takes the stack size and the launcher's opened count before the tap, so only what this tap
    // added is reported. A push wins over an opened address. The pushed screen's id argument
    // follows a colon and is empty when there is none, as in "EditProfile:".
    const auto *nav = Navigator::instance();
    const auto pushed = nav->stack().size();
    const auto opened = launcher.opened.size();
    tap();
    if (nav->stack().size() > pushed) {
        return nav->screens().last() + ':' + nav->stack().last().args.value(QStringLiteral("id")).toString();
    }
    return launcher.opened.size() > opened ? launcher.opened.last().first.toString() : QString();
}

} // namespace

class TestAccount : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every case starts signed in. The display name carries markup to show it is passed through as
    // text, and the stored user code is there for sign-out to remove.
    void init()
    {
        QVERIFY(m_f.setUp());
        auto *auth = &m_f.root->auth();
        auth->setIsLogin(true);
        auth->setUser(Json{{"display_name", "نیکا <b>فراهانی</b>"}, {"username", "09120000000"}});
        m_f.fakes.preferences->values.insert(QStringLiteral("user_code"), QStringLiteral("tok"));
    }
    // Only the peer and client are dropped; the root stays until the next setUp replaces it.
    void cleanup() { m_f.tearDown(); }

    // Once per sign-in: a second screen and a later visit reuse the summary; clearing
    // `loaded` (sign-out, wallet charge) makes the next visit ask again.
    void summaryOncePerSignIn()
    {
        // Home sits at the bottom, so the later push of Wallet and back() return the stack to a
        // known base.
        Navigator::instance()->push(Screen::Home);
        m_f.answer(QStringLiteral("/myaccount"), summary());
        {
            // Both screens start before any reply arrives. The request count of 1 checked below
            // shows the second one reuses the first fetch.
            ProfileScreenModel first;
            wire(first);
            ProfileScreenModel second;
            wire(second);
            first.start();
            second.start();
            QTRY_COMPARE(first.state(), ScreenLoad::Loaded);
            QCOMPARE(second.state(), ScreenLoad::Loaded);
        }
        // Built after the scope closed, it already reads Loaded before start, because its state
        // follows the shared summary rather than the screen.
        ProfileScreenModel later;
        wire(later);
        QCOMPARE(later.state(), ScreenLoad::Loaded);
        later.start();
        // Settling first means a stray second request would already have reached the peer before
        // it is counted.
        m_f.settle();
        QCOMPARE(m_f.peer->requestsTo(QStringLiteral("/myaccount")).size(), 1);
        // The summary request carries exactly these form fields, in this order.
        QCOMPARE(m_f.peer->last().fieldNames(), (QStringList{"key", "user_code", "token_device"}));
        QCOMPARE(later.person().displayName, QStringLiteral("نیکا <b>فراهانی</b>"));

        // A charge clears the flag while the tab lies under the wallet; coming back fetches again.
        Navigator::instance()->push(Screen::Wallet);
        // Clearing the flag while the wallet screen is on top must not fetch, so the count stays 1
        // until back().
        m_f.root->account().setLoaded(false);
        m_f.settle();
        QCOMPARE(m_f.peer->requestsTo(QStringLiteral("/myaccount")).size(), 1);
        Navigator::instance()->back();
        // Returning to the tab sets Loading at once, before the second request has even reached
        // the peer.
        QCOMPARE(later.state(), ScreenLoad::Loading);
        QTRY_COMPARE(m_f.peer->requestsTo(QStringLiteral("/myaccount")).size(), 2);
        QTRY_COMPARE(later.state(), ScreenLoad::Loaded);
    }

    void signOutFromTheMenu()
    {
        m_f.answer(QStringLiteral("/myaccount"), summary());
        ProfileScreenModel vm;
        wire(vm);
        vm.start();
        QTRY_COMPARE(vm.state(), ScreenLoad::Loaded);
        // Orders is pushed so the stack check shows that sign-out resets the navigator to the home
        // screen alone.
        Navigator::instance()->push(Screen::Orders);
        // The sign-out row must be the last menu entry; that is checked before it is tapped.
        const int last = vm.menu()->count() - 1;
        QCOMPARE(field(*vm.menu(), last, "action").toInt(), int(ProfileScreenModel::SignOut));
        vm.activate(last);
        QVERIFY(!m_f.fakes.preferences->values.contains(QStringLiteral("user_code")));
        QVERIFY(!m_f.root->auth().isLogin());
        QVERIFY(!m_f.root->account().loaded());
        QCOMPARE(Navigator::instance()->screens(), QStringList{QStringLiteral("HomeScreen")});
        m_f.settle();
        // Nobody is signed in: no fetch for an account that is gone.
        QCOMPARE(m_f.peer->requestsTo(QStringLiteral("/myaccount")).size(), 1);
    }

    // A summary on its way when the person signs out (or another signs in) belongs to no one on
    // screen: it is dropped, and the next person starts from an unloaded summary.
    void summaryOfThePreviousPersonIsDropped()
    {
        // The delayed reply keeps the request in flight while sign-out runs.
        m_f.peer->route(QStringLiteral("/myaccount"), RecordingPeer::Reply::json(Json{{"status", true}, {"data", summary()}}).after(200));
        auto *summaryOf = (&m_f.root->summary());
        summaryOf->ensureLoaded();
        QVERIFY(m_f.peer->waitForRequests(1));
        m_f.root->auth().signOut();
        // Waits until the late reply has been handled, so the empty state below proves it was
        // dropped rather than not yet arrived.
        QVERIFY(m_f.repliesEnded());
        QVERIFY(!summaryOf->isLoaded());
        QVERIFY(summaryOf->orders().empty());
        QVERIFY(summaryOf->wallet().empty());

        // Loaded for one person, then another signs in: nothing of the first is left.
        m_f.answer(QStringLiteral("/myaccount"), summary());
        m_f.root->auth().setIsLogin(true);
        summaryOf->ensureLoaded();
        QTRY_VERIFY(summaryOf->isLoaded());
        QVERIFY(!summaryOf->orders().empty());
        // Turning the login flag off and on, with no sign-out call, is enough to reset the
        // summary.
        m_f.root->auth().setIsLogin(false);
        m_f.root->auth().setIsLogin(true);
        QVERIFY(!summaryOf->isLoaded());
        QVERIFY(summaryOf->orders().empty());
    }

    void failedLoadOffersRetry_data()
    {
        // The two failures show different words: a refused request shows site_error, and a reset
        // shows error_internet.
        QTest::addColumn<int>("status"); // 0: the connection is reset
        QTest::newRow("refused") << 500;
        QTest::newRow("no answer") << 0;
    }
    void failedLoadOffersRetry()
    {
        QFETCH(int, status);
        m_f.fail(QStringLiteral("/myaccount"), status);
        ProfileScreenModel vm;
        wire(vm);
        vm.start();
        QTRY_COMPARE(vm.state(), ScreenLoad::Failed);
        QCOMPARE(m_f.errors(), QStringList{status ? m_f.w("site_error") : m_f.w("error_internet")});
        // A failure leaves the shared loaded flag clear, so the second start fetches again instead
        // of reusing anything.
        QVERIFY(!m_f.root->account().loaded());

        m_f.answer(QStringLiteral("/myaccount"), summary());
        vm.start();
        // start() moves to Loading at once, before the new answer arrives.
        QCOMPARE(vm.state(), ScreenLoad::Loading);
        QTRY_COMPARE(vm.state(), ScreenLoad::Loaded);
    }

    void orderTiles_data()
    {
        QTest::addColumn<QByteArray>("orders");
        // Tile order is processing, completed, cancelled, all. In "key missing", cancelled is
        // absent, so its tile has no badge. Empty lists give a badge of 0, and a null map hides
        // all four. In "not a list", a string or object under a key still gives 0, while missing
        // keys give no badge.
        QTest::addColumn<QVariantList>("badges"); // per tile: count, or false for no badge
        QTest::newRow("key missing") << QByteArray(R"({"processing": [{}, {}], "completed": [{}], "all": [{}, {}, {}]})")
                                     << QVariantList{2, 1, false, 3};
        QTest::newRow("empty lists") << QByteArray(R"({"processing": [], "completed": [], "cancelled": [], "all": []})")
                                     << QVariantList{0, 0, 0, 0};
        QTest::newRow("no orders map") << QByteArray("null") << QVariantList{false, false, false, false};
        QTest::newRow("not a list") << QByteArray(R"({"processing": "3", "all": {"a": 1}})")
                                    << QVariantList{0, false, false, 0};
    }
    void orderTiles()
    {
        QFETCH(QByteArray, orders);
        QFETCH(QVariantList, badges);
        // The label word keys differ from the tile keys; the comparison below pairs each key with
        // its word.
        for (const char *key : {"proccessing", "paid", "cancelled", "all_orders"}) {
            putWord(m_f.root->home(), key, std::string("w:") + key);
        }
        // The row's text becomes the orders map. The wallet is left empty because only the tiles
        // are checked.
        m_f.answer(QStringLiteral("/myaccount"), summary(Json::object(), json::parse(orders).value()));
        ProfileScreenModel vm;
        wire(vm);
        vm.start();
        QTRY_COMPARE(vm.state(), ScreenLoad::Loaded);
        const ValueRows &tiles = *vm.orderTiles();
        QCOMPARE(tiles.count(), 4);
        for (int i = 0; i < 4; ++i) {
            // A Bool entry in badges stands for no badge; any number is the expected count.
            const bool shown = badges[i].typeId() != QMetaType::Bool;
            QCOMPARE(field(tiles, i, "badgeShown").toBool(), shown);
            if (shown) {
                QCOMPARE(field(tiles, i, "count").toInt(), badges[i].toInt());
            }
        }
        QCOMPARE(shown(tiles, {"key", "label"}),
                 (QList<QStringList>{{"processing", m_f.w("proccessing")}, {"completed", m_f.w("paid")},
                                     {"cancelled", m_f.w("cancelled")}, {"all", m_f.w("all_orders")}}));
        // A web picture from the shop, else our own drawing; never a local address.
        QCOMPARE(field(tiles, 0, "image").toString(), QStringLiteral("qrc:/Orvanta/assets/img/order-processed.svg"));
        // completed_img in the summary is a web address, so the tile uses it.
        QCOMPARE(field(tiles, 1, "image").toString(), QStringLiteral("http://shop.test/done.png"));
        // all_orders_img in the summary is a local file address, so the built-in drawing is used
        // instead.
        QCOMPARE(field(tiles, 3, "image").toString(), QStringLiteral("qrc:/Orvanta/assets/img/order_all.svg"));
    }

    void walletRow_data()
    {
        QTest::addColumn<QByteArray>("wallet");
        QTest::addColumn<bool>("row");
        QTest::addColumn<bool>("balance");
        // The wallet menu row appears only when the wallet is active and is_woowallet is false.
        // The balance shows whenever the wallet is active.
        QTest::newRow("active") << QByteArray(R"({"wallet_activate": true, "is_woowallet": false})") << true << true;
        QTest::newRow("woo wallet") << QByteArray(R"({"wallet_activate": true, "is_woowallet": true})") << false << true;
        QTest::newRow("inactive") << QByteArray(R"({"wallet_activate": false, "is_woowallet": false})") << false << false;
        QTest::newRow("inactive woo") << QByteArray(R"({"wallet_activate": false, "is_woowallet": true})") << false << false;
        QTest::newRow("no wallet") << QByteArray("null") << false << false;
    }
    void walletRow()
    {
        QFETCH(QByteArray, wallet);
        QFETCH(bool, row);
        QFETCH(bool, balance);
        m_f.answer(QStringLiteral("/myaccount"), summary(json::parse(wallet).value()));
        ProfileScreenModel vm;
        wire(vm);
        vm.start();
        QTRY_COMPARE(vm.state(), ScreenLoad::Loaded);
        QCOMPARE(menuActions(vm).contains(QStringLiteral("Wallet")), row);
        QCOMPARE(vm.wallet().shown, balance);
    }

    void menuAndTopBox()
    {
        auto *home = &m_f.root->home();
        // is_ticketing adds the Tickets line, and faq_page gives the id that openFaq pushes with
        // PageScreen.
        home->setSettings(Json{{"is_ticketing", true}});
        home->setPages(Json{{"faq_page", 31}});
        m_f.answer(QStringLiteral("/myaccount"), summary());
        ProfileScreenModel vm;
        wire(vm);
        vm.start();
        QTRY_COMPARE(vm.state(), ScreenLoad::Loaded);
        QCOMPARE(menuActions(vm), (QStringList{"EditProfile", "Wallet", "Orders", "Notifications", "Favorites",
                                               "Tickets", "SignOut"}));
        QCOMPARE(vm.faqPage(), 31);
        // 150 comes from the summary's height_slider.
        QCOMPARE(vm.sliderHeight(), 150.0);
        QVERIFY(vm.offersShown());
        QCOMPARE(vm.offers()->title(), QStringLiteral("For you"));
        // Offers with no category id read as an empty string.
        QCOMPARE(vm.offers()->categoryId(), QString());
        QCOMPARE(vm.offers()->products()->count(), 1);

        // The contact phone is dialled through the launcher as a tel: address.
        vm.callContact();
        QCOMPARE(m_f.fakes.urlLauncher->opened.value(0).first, QUrl(QStringLiteral("tel:02100000000")));
        vm.openFaq();
        vm.openMenu(ProfileScreenModel::Wallet);
        vm.openMenu(ProfileScreenModel::Tickets);
        QCOMPARE(Navigator::instance()->screens(),
                 (QStringList{"PageScreen", "WalletScreen", "TicketsList"}));
        // openFaq ran first, so the first stack entry is PageScreen and carries the faq_page id.
        QCOMPARE(Navigator::instance()->stack().first().args.value(QStringLiteral("id")).toInt(), 31);

        // No ticketing, no FAQ page, empty offers and an unreadable slider height.
        home->setSettings(Json::object());
        home->setPages(Json{{"faq_page", 0}});
        Json bare = summary();
        bare["offers"] = Json::object();
        bare.erase("height_slider");
        // apply() replaces the summary directly, without a request, and the open screen follows it
        // at once.
        m_f.root->summary().apply(bare);
        QVERIFY(!menuActions(vm).contains(QStringLiteral("Tickets")));
        QCOMPARE(vm.faqPage(), 0);
        QVERIFY(!vm.offersShown());
        QCOMPARE(vm.offers()->products()->count(), 0);
        // With height_slider erased, the summary reads it as the text "null", and the screen falls
        // back to 120.
        QCOMPARE(m_f.root->summary().heightSlider(), QStringLiteral("null"));
        QCOMPARE(vm.sliderHeight(), 120.0);
    }

    // Each line leads where it did; the dividers run between lines only.
    void menuLinesLead()
    {
        // Words for each menu label, so every label can be matched to its key.
        const char *words[] = {"myaccount_info", "wallet", "orders", "notifications", "favorites", "ticket", "logout"};
        for (const char *key : words) {
            putWord(m_f.root->home(), key, std::string("w:") + key);
        }
        m_f.root->home().setSettings(Json{{"is_ticketing", true}});
        m_f.answer(QStringLiteral("/myaccount"), summary());
        ProfileScreenModel vm;
        wire(vm);
        vm.start();
        QTRY_COMPARE(vm.state(), ScreenLoad::Loaded);
        const ValueRows &menu = *vm.menu();
        // Every line but the last carries a divider.
        QCOMPARE(shown(menu, {"label", "iconName", "divider"}),
                 (QList<QStringList>{{m_f.w("myaccount_info"), "user-circle", "true"},
                                     {m_f.w("wallet"), "wallet", "true"},
                                     {m_f.w("orders"), "package", "true"},
                                     {m_f.w("notifications"), "bell", "true"},
                                     {m_f.w("favorites"), "heart", "true"},
                                     {m_f.w("ticket"), "headset", "true"},
                                     {m_f.w("logout"), "sign-out", "false"}}));
        QStringList led;
        // The last line is sign-out and stays untapped, so the person is still signed in at the
        // end.
        for (int line = 0; line < menu.count() - 1; ++line) {
            led << ledTo(*m_f.fakes.urlLauncher, [&] { vm.activate(line); });
        }
        QCOMPARE(led, (QStringList{"EditProfile:", "WalletScreen:", "Orders:", "ListNotifications:", "FavoritesScreen:",
                                   "TicketsList:"}));
        // Outside the list: nothing.
        QCOMPARE(ledTo(*m_f.fakes.urlLauncher, [&] { vm.activate(menu.count()); }), QString());
        QCOMPARE(ledTo(*m_f.fakes.urlLauncher, [&] { vm.activate(-1); }), QString());
        QVERIFY(m_f.root->auth().isLogin());
    }

    // Each slide is read once: a web picture or none, in the shop's order, and a tap follows
    // the link the slide came with.
    void slides_data()
    {
        QTest::addColumn<QByteArray>("slides");
        QTest::addColumn<QStringList>("images");
        QTest::addColumn<QStringList>("leads");
        // Each link type leads to its own screen. A product goes to Product with the value as id,
        // a page to PageScreen and product_cat to SubCategory. A link is opened outside exactly as
        // given.
        QTest::newRow("as the shop sends it")
            << dumped(Json::array({{{"img", "http://shop.test/1.png"}, {"type", "product"}, {"value", 12}},
                                   {{"img", "http://shop.test/2.png"}, {"type", "page"}, {"value", "403"}},
                                   {{"img", "http://shop.test/3.png"}, {"type", "product_cat"}, {"value", "10"}},
                                   {{"img", "http://shop.test/4.png"}, {"type", "link"}, {"value", "https://shop.test/sale"}}}))
            << QStringList{"http://shop.test/1.png", "http://shop.test/2.png", "http://shop.test/3.png",
                           "http://shop.test/4.png"}
            << QStringList{"Product:12", "PageScreen:403", "SubCategory:10", "https://shop.test/sale"};
        // The string and null entries are left out. The three maps keep one row each, with no
        // image and no lead.
        QTest::newRow("malformed fields")
            << QByteArray(R"(["junk", {"img": {"a": 1}, "type": 5, "value": 1}, null,
                              {"img": "file:/etc/passwd", "type": "product"}, {"type": ["product"], "value": 3}])")
            << QStringList{"", "", ""} << QStringList{"", "", ""};
        // An object in place of the list yields no slides at all.
        QTest::newRow("not a list") << dumped({{"img", "http://shop.test/1.png"}}) << QStringList{}
                                    << QStringList{};
    }
    void slides()
    {
        QFETCH(QByteArray, slides);
        QFETCH(QStringList, images);
        QFETCH(QStringList, leads);
        ProfileScreenModel vm;
        wire(vm);
        Json data = summary();
        // The summary is fed directly, so the rows can be read at once with no request.
        data["slides"] = json::parse(slides).value();
        m_f.root->summary().apply(data);
        const ValueRows &rows = *vm.slides();
        QStringList shownImages;
        QStringList led;
        for (int i = 0; i < rows.count(); ++i) {
            shownImages << field(rows, i, "image").toString();
            // ledTo measures each row's tap on its own, so one tap's push is not credited to the
            // next.
            led << ledTo(*m_f.fakes.urlLauncher, [&] { vm.openSlide(i); });
        }
        QCOMPARE(shownImages, images);
        QCOMPARE(led, leads);
    }

    // The greeting, balance and call shortcut read as text or nothing whatever the shop put in
    // a field: display name, user name | shown, icon, balance | shown, icon, number dialled.
    void topBox_data()
    {
        QTest::addColumn<QByteArray>("user");
        QTest::addColumn<QByteArray>("wallet");
        QTest::addColumn<QByteArray>("contactus");
        QTest::addColumn<QStringList>("shownText");
        // In "as the shop sends it", text fields show as given. Web icons are shown, and the phone
        // is dialled as tel:021.
        QTest::newRow("as the shop sends it")
            << QByteArray(R"({"display_name": "Nika", "username": "09120000000"})")
            << dumped({{"wallet_activate", true}, {"wallet_icon", "http://shop.test/w.png"}, {"balance", "500,000"}})
            << dumped({{"contactus_activate", true}, {"contactus_icon", "https://shop.test/c.png"}, {"contactus_phone", "021"}})
            << QStringList{"Nika", "09120000000", "true", "http://shop.test/w.png", "500,000",
                           "true", "https://shop.test/c.png", "tel:021"};
        // Numbers read as their digits, and "1" and "0" read as flags. callContact still dials
        // tel:21 although the contact flag reads false.
        QTest::newRow("numbers and flags")
            << QByteArray(R"({"display_name": 7, "username": 9120000000})")
            << QByteArray(R"({"wallet_activate": "1", "balance": 12000})")
            << QByteArray(R"({"contactus_activate": "0", "contactus_phone": 21})")
            << QStringList{"7", "9120000000", "true", "", "12000", "false", "", "tel:21"};
        // Objects, lists and null read as empty or false, the local file icon is not shown, and
        // nothing is dialled.
        QTest::newRow("malformed fields")
            << QByteArray(R"({"display_name": {"b": 1}, "username": [1]})")
            << QByteArray(R"({"wallet_activate": {}, "wallet_icon": ["x"], "balance": null})")
            << QByteArray(R"({"contactus_activate": [], "contactus_icon": "file:/etc/passwd", "contactus_phone": {}})")
            << QStringList{"", "", "false", "", "", "false", "", ""};
        // A null wallet and contact read as hidden, and with no phone nothing is dialled.
        QTest::newRow("left out") << QByteArray("{}") << QByteArray("null") << QByteArray("null")
                                  << QStringList{"", "", "false", "", "", "false", "", ""};
    }
    void topBox()
    {
        QFETCH(QByteArray, user);
        QFETCH(QByteArray, wallet);
        QFETCH(QByteArray, contactus);
        // The greeting reads the person from the auth controller, not from the summary.
        m_f.root->auth().setUser(json::parse(user).value());
        Json data = summary(json::parse(wallet).value());
        data["contactus"] = json::parse(contactus).value();
        m_f.answer(QStringLiteral("/myaccount"), data);
        ProfileScreenModel vm;
        wire(vm);
        vm.start();
        QTRY_COMPARE(vm.state(), ScreenLoad::Loaded);
        // Turns the booleans into the "true" and "false" text the table holds.
        const auto flag = [](bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); };
        vm.callContact();
        // When nothing was dialled, the last column is compared as an empty string.
        const auto &dialled = m_f.fakes.urlLauncher->opened;
        QTEST((QStringList{vm.person().displayName, vm.person().username, flag(vm.wallet().shown), vm.wallet().icon,
                           vm.wallet().balance, flag(vm.contact().shown), vm.contact().icon,
                           dialled.isEmpty() ? QString() : dialled.last().first.toString()}),
              "shownText");
    }

    void closedWhileLoading()
    {
        // The delayed reply lets the screen be deleted while its request is still out.
        m_f.peer->route(QStringLiteral("/myaccount"), RecordingPeer::Reply::json(Json{{"data", summary()}}).after(100));
        QPointer<ProfileScreenModel> vm = new ProfileScreenModel;
        wire(*vm);
        vm->start();
        QVERIFY(m_f.peer->waitForRequests(1));
        // Deleting the screen mid-request must neither stop the shared summary nor show any
        // snackbar.
        delete vm;
        // The summary is the app's, not the screen's: it still arrives.
        QTRY_VERIFY(m_f.root->account().loaded());
        QVERIFY(Snack::instance()->history().isEmpty());
    }

    void ordersListAndRefresh()
    {
        OrdersModel vm;
        vm.setHome(&m_f.root->home());
        vm.setAccount(&m_f.root->account());
        vm.setSummary(&m_f.root->summary());
        // hasOrders is false until the summary holds orders; even an empty all list makes it true.
        QVERIFY(!vm.hasOrders());
        m_f.root->summary().apply(summary({}, {{"all", Json::array()}}));
        QVERIFY(vm.hasOrders());
        QCOMPARE(vm.orders()->count(), 0);

        QSignalSpy changed(&vm, &OrdersModel::ordersChanged);
        // The "junk" entry is not a map and is left out, leaving one row. The status text keeps
        // its markup as plain text.
        m_f.answer(QStringLiteral("/myaccount/orders"),
                   Json{{"orders", {{"all", Json::array({{{"id", 9}, {"total", 12000}, {"status_t", "<i>done</i>"}}, "junk"})}}}});
        vm.refresh();
        QVERIFY(vm.refreshing());
        QTRY_VERIFY(!vm.refreshing());
        // One change signal for the one successful refresh.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(shown(*vm.orders(), kOrderRoles), (QList<QStringList>{{"9", "", "12000", "<i>done</i>", ""}}));

        // A refused refresh keeps the list, silently; no answer at all says so.
        m_f.fail(QStringLiteral("/myaccount/orders"), 500);
        vm.refresh();
        QTRY_VERIFY(!vm.refreshing());
        QCOMPARE(vm.orders()->count(), 1);
        QVERIFY(m_f.errors().isEmpty());
        // A reset gets no answer at all: the one row is kept, and error_internet is reported.
        m_f.fail(QStringLiteral("/myaccount/orders"), 0);
        vm.refresh();
        QTRY_VERIFY(!vm.refreshing());
        QCOMPARE(vm.orders()->count(), 1);
        QCOMPARE(m_f.errors(), QStringList{m_f.w("error_internet")});
    }

    // Each order is read once into text fields: whatever the shop put in a field, the card
    // shows text or nothing, the lines keep their order, and the card opens the details of
    // its own order however many entries of the list were left out.
    void ordersAsShown_data()
    {
        QTest::addColumn<QByteArray>("all");
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::addColumn<QList<QStringList>>("lastLines");
        // The rows cover text as sent, and numbers and booleans read as their text. Objects, lists
        // and null read as empty. Non-map entries and lines are left out while order is kept. An
        // object in place of the list gives no rows.
        QTest::newRow("as the shop sends it")
            << QByteArray(R"([{"id": "41", "date": "1403/05/02", "total": "1,200,000", "status": "processing",
                              "status_t": "Processing", "payment_method": "Wallet",
                              "products": [{"title": "Lamp", "quantity": "2", "total": "800,000"},
                                           {"title": "Cable", "quantity": "1", "total": "400,000"}]}])")
            << QList<QStringList>{{"41", "1403/05/02", "1,200,000", "Processing", "Wallet"}}
            << QList<QStringList>{{"Lamp", "2", "800,000"}, {"Cable", "1", "400,000"}};
        QTest::newRow("numbers and flags")
            << QByteArray(R"([{"id": 1002, "total": 12000, "status_t": true,
                              "products": [{"title": "Lamp", "quantity": 2, "total": 5}]}])")
            << QList<QStringList>{{"1002", "", "12000", "true", ""}} << QList<QStringList>{{"Lamp", "2", "5"}};
        QTest::newRow("malformed fields")
            << QByteArray(R"([{"id": {"a": 1}, "date": [1], "total": null, "payment_method": {}, "products": "junk"}])")
            << QList<QStringList>{{"", "", "", "", ""}} << QList<QStringList>{};
        // Three of the five entries are not maps. The last card must still open order 2, which the
        // details comparison below checks.
        QTest::newRow("entries that are not maps")
            << QByteArray(R"(["junk", {"id": "1"}, 5, null,
                              {"id": "2", "products": [{"title": "B"}, 3, {"title": "A", "quantity": null}]}])")
            << QList<QStringList>{{"1", "", "", "", ""}, {"2", "", "", "", ""}}
            << QList<QStringList>{{"B", "", ""}, {"A", "", ""}};
        QTest::newRow("not a list") << QByteArray(R"({"id": "1"})") << QList<QStringList>{} << QList<QStringList>{};
    }
    void ordersAsShown()
    {
        QFETCH(QByteArray, all);
        QFETCH(QList<QStringList>, rows);
        QFETCH(QList<QStringList>, lastLines);
        OrdersModel vm;
        vm.setHome(&m_f.root->home());
        vm.setAccount(&m_f.root->account());
        vm.setSummary(&m_f.root->summary());
        // setOrders replaces only the summary's orders, and the model reads them at once.
        m_f.root->summary().setOrders(Json{{"all", json::parse(all).value()}});
        QCOMPARE(shown(*vm.orders(), kOrderRoles), rows);

        // last is -1 when no rows are expected, and open(-1) must push nothing.
        const int last = int(rows.size()) - 1;
        vm.open(last);
        if (last < 0) {
            QVERIFY(Navigator::instance()->screens().isEmpty());
            return;
        }
        // The last card's lines, read through its lines role as a ValueRows pointer.
        QCOMPARE(shown(*field(*vm.orders(), last, "lines").value<ValueRows *>(), kLineRoles), lastLines);
        // The details screen reads the map the card opened it with into the same fields.
        QCOMPARE(Navigator::instance()->screens(), QStringList{QStringLiteral("OrderScreen")});
        OrderScreenModel details;
        // The details model is built from the order argument the push carried, as a QVariantMap.
        details.setSource(Navigator::instance()->stack().last().args.value(QStringLiteral("order")).toMap());
        const Order &order = details.order();
        QCOMPARE((QStringList{order.number, order.date, order.total, order.statusText, order.paymentMethod}), rows.last());
        QCOMPARE(shown(*order.lineRows(), kLineRoles), lastLines);
    }

    void ordersBackLandsOnTheAccountTab()
    {
        // Home lies under Orders, so back() pops to it.
        Navigator::instance()->push(Screen::Home);
        Navigator::instance()->push(Screen::Orders);
        OrdersModel orders;
        orders.setHome(&m_f.root->home());
        orders.back();
        QCOMPARE(Navigator::instance()->screens(), QStringList{QStringLiteral("HomeScreen")});
        // Besides popping, back() selects the Account tab on the home controller.
        QCOMPARE(m_f.root->home().tab(), HomeController::Tab::Account);
    }

    void paymentLabels()
    {
        OrderScreenModel details;
        // With no word set, both labels fall back to built-in text. paymentLabel is static on
        // OrdersModel but a member of OrderScreenModel.
        QCOMPARE(OrdersModel::paymentLabel(), QStringLiteral("روش پرداخت"));
        QCOMPARE(details.paymentLabel(), QStringLiteral("روش پرداخت"));
        // An English shop without the word gets no Persian in its order cards.
        Config::setIsFa(false);
        QCOMPARE(OrdersModel::paymentLabel(), QStringLiteral("Payment method"));
        QCOMPARE(details.paymentLabel(), QStringLiteral("Payment method"));
        // The two models read different word keys: payment_method for the cards and
        // text_payment_method for the details.
        putWord(m_f.root->home(), "payment_method", "Paid by");
        putWord(m_f.root->home(), "text_payment_method", "Payment");
        QCOMPARE(OrdersModel::paymentLabel(), QStringLiteral("Paid by"));
        QCOMPARE(details.paymentLabel(), QStringLiteral("Payment"));

        // The numeric id gives the title "# 1002". The "junk" line is left out, and the missing
        // total reads as empty.
        details.setSource({{QStringLiteral("id"), 1002},
                           {QStringLiteral("products"), QVariantList{QVariantMap{{QStringLiteral("title"), QStringLiteral("Lamp")},
                                                                                 {QStringLiteral("quantity"), 2}},
                                                                     QStringLiteral("junk")}}});
        QCOMPARE(details.title(), QStringLiteral("# 1002"));
        QCOMPARE(shown(*details.order().lineRows(), kLineRoles), (QList<QStringList>{{"Lamp", "2", ""}}));
    }

    void favorites_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("count");
        // A data object instead of a list still loads, with no products. A 401 fails with exactly
        // one error snackbar.
        QTest::newRow("two") << QByteArray(R"({"data": [{"id": 1}, {"id": 2}]})") << 200 << int(ScreenLoad::Loaded) << 2;
        QTest::newRow("empty") << QByteArray(R"({"data": []})") << 200 << int(ScreenLoad::Loaded) << 0;
        QTest::newRow("not a list") << QByteArray(R"({"data": {"id": 1}})") << 200 << int(ScreenLoad::Loaded) << 0;
        QTest::newRow("refused") << QByteArray("{}") << 401 << int(ScreenLoad::Failed) << 0;
    }
    void favorites()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        // Sent without a connectivity test.
        m_f.fakes.reachability->reachable = false;
        // The request goes out even though reachability says offline, which is what the comment
        // above claims.
        m_f.peer->route(QStringLiteral("/myaccount/favorites"), RecordingPeer::Reply::json(body, status));
        FavoritesScreenModel vm;
        vm.setAccount(&m_f.root->account());
        vm.start();
        // start() sets Loading synchronously, before any reply.
        QCOMPARE(vm.state(), ScreenLoad::Loading);
        QTRY_VERIFY(vm.state() != ScreenLoad::Loading);
        QTEST(int(vm.state()), "state");
        QTEST(vm.products()->count(), "count");
        QCOMPARE(m_f.errors().size(), status == 200 ? 0 : 1);
    }

    void notifications()
    {
        // Queued replies are served in order: the first start gets the 500, and the retry gets the
        // list.
        m_f.peer->enqueue(RecordingPeer::Reply::json(QByteArrayLiteral("{}"), 500));
        m_f.peer->enqueue(RecordingPeer::Reply::json(
            Json{{"status", "ok"}, {"data", {{"list", Json::array({{{"title", "<b>Hi</b>"}, {"content", "x"}}, 3,
                                                                     {{"title", {{"b", 1}}}, {"content", 12}}})}}}}));
        ListNotificationsModel vm;
        vm.start();
        QTRY_COMPARE(vm.state(), ScreenLoad::Failed);
        QCOMPARE(m_f.errors(), QStringList{m_f.w("site_error")});
        vm.start();
        QTRY_COMPARE(vm.state(), ScreenLoad::Loaded);
        // An entry that is no object is left out; a field that is no text reads as its text or as empty.
        ValueRows &notes = *vm.list();
        QCOMPARE(notes.count(), 2);
        // As the delegate reads them: by role name.
        const auto text = [&notes](int row, const QByteArray &role) { return field(notes, row, role).toString(); };
        QCOMPARE((QStringList{text(0, "title"), text(0, "content"), text(1, "title"), text(1, "content")}),
                 (QStringList{"<b>Hi</b>", "x", "", "12"}));
        // A failed pull keeps what is shown (the network layer may resend once on a reset).
        m_f.peer->route(QStringLiteral("/notifications"), RecordingPeer::Reply::reset());
        vm.refresh();
        QVERIFY(vm.refreshing());
        QTRY_VERIFY(!vm.refreshing());
        QCOMPARE(vm.state(), ScreenLoad::Loaded);
        QCOMPARE(notes.count(), 2);
        // The notifications request sends keyApi, not key as the summary does, and these fields in
        // this order.
        QCOMPARE(m_f.peer->last().fieldNames(), (QStringList{"keyApi", "token_device", "user_code"}));

        // While offline, refresh reports error_internet and sends nothing; the request count taken
        // before settle confirms it.
        m_f.fakes.reachability->reachable = false;
        vm.refresh();
        QTRY_VERIFY(!vm.refreshing());
        QCOMPARE(m_f.errors().last(), m_f.w("error_internet"));
        const auto sent = m_f.peer->requests().size();
        m_f.settle();
        QCOMPARE(m_f.peer->requests().size(), sent);
    }

    void listsClosedMidRequest()
    {
        // One delayed default reply serves all three lists, so every request is still out when the
        // models are deleted.
        m_f.peer->setDefault(RecordingPeer::Reply::json(QByteArrayLiteral(R"({"status": "ok", "data": []})")).after(100));
        QPointer<FavoritesScreenModel> favorites = new FavoritesScreenModel;
        favorites->setAccount(&m_f.root->account());
        QPointer<ListNotificationsModel> notes = new ListNotificationsModel;
        QPointer<OrdersModel> orders = new OrdersModel;
        orders->setHome(&m_f.root->home());
        orders->setAccount(&m_f.root->account());
        orders->setSummary(&m_f.root->summary());
        favorites->start();
        notes->start();
        orders->refresh();
        QVERIFY(m_f.peer->waitForRequests(3));
        delete favorites;
        delete notes;
        delete orders;
        // Waits until all three replies have been handled after the deletions, then checks that
        // none of them showed a snackbar.
        QVERIFY(m_f.repliesEnded());
        QVERIFY(Snack::instance()->history().isEmpty());
    }

private:
    // The account page as the app builds it: the shop's words, the signed-in person, the summary.
    void wire(ProfileScreenModel &vm)
    {
        vm.setHome(&m_f.root->home());
        vm.setAuth(&m_f.root->auth());
        vm.setSummary(&m_f.root->summary());
    }

    // Rebuilt for each case by init's setUp; its root holds the shared summary, auth and home
    // controllers.
    CatalogFixture m_f;
};

// A main without a GUI: the view models run under a core application, with no window system.
QTEST_GUILESS_MAIN(TestAccount)
#include "tst_account.moc"
