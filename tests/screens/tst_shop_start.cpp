/*
 * Tests how ShopStart and StartupStore keep a start-up answer on disk after a good splash, refuse
 * unusable stored files, and show a stored shop at once before the shop's fresh answer replaces it
 * section by section. Before each test, init installs fresh fakes, resets app state and builds a
 * new AppRoot, then starts a listening RecordingPeer that a TestClient talks to. The peer's
 * /splash route decides what the splash request receives. SplashScreenModel, HomeScreenModel and
 * FrontScreenModel are wired to the root's controllers through their setters. Results are read
 * from Navigator, Snack, the stored file and the controllers.
 */
#include "controllers/auth_controller.h"
#include "controllers/cart_controller.h"
#include "controllers/home_controller.h"
#include "core/navigator.h"
#include "core/network_factory.h"
#include "core/snack.h"
#include "fakes.h"
#include "fixtures.h"
#include "recording_peer.h"
#include "root/app_root.h"
#include "screens/fronts/front_screen_model.h"
#include "screens/home/home_screen_model.h"
#include "screens/splash/shop_start.h"
#include "screens/splash/splash_screen_model.h"
#include "services/startup_store.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

// Starting from the answer kept by the last good start: what is kept, what is refused, the
// shop's own answer taking its place, and a start without the shop.
namespace {

// Wraps data in the envelope with status true that a successful splash answer carries.
QByteArray answer(const Json &data)
{
    return QByteArray::fromStdString(Json{{"status", true}, {"data", data}}.dump());
}

// The full English fixture with splash_time 0, so home follows without waiting, plus a signed-in
// user and a user token: exactly the personal keys the stored copy must leave out.
Json startup()
{
    Json data = loadFixture(QStringLiteral("startup_full_en.json"));
    data["app"]["splash_time"] = 0;
    data["user"] = Json{{"display_name", "Sara"}, {"role", Json::array({"customer"})}, {"email", "sara@example.com"}};
    data["user_token"] = "secret-token";
    return data;
}

// A missing file or unparsable content yields an empty Json instead of failing the read.
Json readStored()
{
    QFile file(StartupStore::filePath(StartupStore::Startup));
    return file.open(QIODevice::ReadOnly) ? json::parse(file.readAll()).value_or(Json()) : Json();
}

// Truncates and overwrites the stored start-up file with arbitrary bytes, so a test can plant
// damaged or foreign content in the place the store reads from.
void writeStored(const QByteArray &bytes)
{
    QVERIFY(StartupStore::save(StartupStore::Startup, Json::object())); // makes the folder
    QFile file(StartupStore::filePath(StartupStore::Startup));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}
} // namespace

class TestShopStart : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_fakes = Fakes::install();
        resetAppState();
        // The previous test's root is destroyed before the new AppRoot is constructed, so two
        // roots never exist at once.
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

    // A start that fails with status 500 must write no file. After a good answer, the file gets
    // owner-only permissions and carries kFormat and the client's base URL as its shop. It keeps
    // shared sections such as sort, words, auth and banner_2, and leaves out user, total_cart and
    // user_token. The raw-bytes search for the user's email catches personal data anywhere in the
    // file, not only under those keys.
    void keptAfterAGoodStartOnlyAndWithoutTheShopper()
    {
        m_peer->route(QStringLiteral("/splash"), RecordingPeer::Reply::json(QByteArrayLiteral("{}"), 500));
        SplashScreenModel splash;
        splash.setHome(&m_root->home());
        splash.setShopStart(&m_root->shopStart());
        splash.start();
        QTRY_VERIFY(splash.failed());
        QVERIFY(!QFile::exists(StartupStore::filePath(StartupStore::Startup)));

        m_peer->route(QStringLiteral("/splash"), RecordingPeer::Reply::json(answer(startup())));
        splash.retry();
        QTRY_VERIFY(!splash.isLoading());
        // Only read and write for the owner are expected; no group or other flags.
        QCOMPARE(QFile::permissions(StartupStore::filePath(StartupStore::Startup)),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
        const Json stored = readStored();
        QVERIFY(stored["format"] == Json(StartupStore::kFormat));
        QCOMPARE(json::text(stored, "shop"), m_client->client().baseUrl());
        const Json &data = stored["data"];
        QVERIFY(data["sort"] == startup()["sort"]);
        QVERIFY(data.contains("words") && data.contains("auth") && data.contains("banner_2"));
        for (const char *personal : {"user", "total_cart", "user_token"}) {
            QVERIFY2(!data.contains(personal), personal);
        }
        QFile raw(StartupStore::filePath(StartupStore::Startup));
        QVERIFY(raw.open(QIODevice::ReadOnly));
        QVERIFY(!raw.readAll().contains("sara@example.com"));
    }

    void unusableFilesAreIgnoredAndReplaced_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char *kind : {"damaged", "not an object", "an older format", "another shop", "without the sign-in settings"}) {
            QTest::newRow(kind) << QString::fromLatin1(kind);
        }
    }
    void unusableFilesAreIgnoredAndReplaced()
    {
        QFETCH(QString, kind);
        const QString base = m_client->client().baseUrl();
        const auto whole = [](int format, const QString &shopBase, const Json &data) {
            return QByteArray::fromStdString(Json{{"format", format}, {"shop", shopBase.toStdString()}, {"data", data}}.dump());
        };
        // The damaged file is the first 200 bytes of a valid one, so its JSON is cut off. The
        // older format is kFormat - 1, and another shop differs only in its base URL. The last
        // file keeps format and shop but has words without the auth section.
        const QHash<QString, QByteArray> files = {
            {QStringLiteral("damaged"), whole(StartupStore::kFormat, base, startup()).left(200)},
            {QStringLiteral("not an object"), QByteArrayLiteral("[1,2,3]")},
            {QStringLiteral("an older format"), whole(StartupStore::kFormat - 1, base, startup())},
            {QStringLiteral("another shop"),
             whole(StartupStore::kFormat, QStringLiteral("https://other.example/wp-json/zentaro_app"), startup())},
            {QStringLiteral("without the sign-in settings"), whole(StartupStore::kFormat, base, Json{{"words", Json::object()}})},
        };
        const QByteArray file = files.value(kind);
        // Fails early if a row name has no entry in the table, which would leave an empty file.
        QVERIFY(!file.isEmpty());
        writeStored(file);
        // With the stored file refused and the splash connection reset, the start has nothing to
        // fall back on.
        m_peer->route(QStringLiteral("/splash"), RecordingPeer::Reply::reset());
        Navigator::instance()->push(Screen::Splash);
        SplashScreenModel splash;
        splash.setHome(&m_root->home());
        splash.setShopStart(&m_root->shopStart());
        splash.start();
        // A first start as ever: the spinner, the failure said, no shop behind it.
        QTRY_VERIFY(splash.failed());
        QVERIFY(splash.isLoading());
        QCOMPARE(shop()->source(), ShopStart::Nothing);
        QVERIFY(home()->words().empty());
        QCOMPARE(Snack::instance()->history().size(), 1);
        QCOMPARE(Navigator::instance()->screens(), QStringList{QStringLiteral("SplashScreen")});

        // A good answer on retry reaches home and replaces the unusable file with a current one
        // holding the fresh sort.
        m_peer->route(QStringLiteral("/splash"), RecordingPeer::Reply::json(answer(startup())));
        splash.retry();
        QTRY_COMPARE(Navigator::instance()->screens(), QStringList{QStringLiteral("HomeScreen")});
        QVERIFY(readStored()["format"] == Json(StartupStore::kFormat));
        QVERIFY(readStored()["data"]["sort"] == startup()["sort"]);
    }

    // The stored shop at once, then the shop's own answer over it: only the changed section is
    // built again, and who is signed in, the cart and the update check follow the new answer.
    void storedAnswerThenTheFreshOneInPlace()
    {
        Json first = startup();
        first["app"]["app_ver"] = "99.0"; // an update the stored answer asks for: not to be shown
        QVERIFY(StartupStore::save(StartupStore::Startup, StartupStore::shareable(first)));

        // The fresh answer differs from the stored one in app_ver, in the first banner_2 image and
        // in total_cart 4. Its 400 ms delay leaves time to check the stored state before it lands.
        Json fresh = startup();
        fresh["app"]["app_ver"] = "98.0";
        fresh["banner_2"][0]["img_0"] = "http://127.0.0.1/new-banner.png";
        fresh["total_cart"] = 4;
        m_peer->route(QStringLiteral("/splash"), RecordingPeer::Reply::json(answer(fresh)).after(400));

        Navigator::instance()->push(Screen::Splash);
        SplashScreenModel splash;
        splash.setHome(&m_root->home());
        splash.setShopStart(&m_root->shopStart());
        splash.start();
        // No waiting for the network: the shop is there before the request has been answered.
        QVERIFY(!splash.isLoading());
        QCOMPARE(shop()->source(), ShopStart::Stored);
        QCOMPARE(home()->word(QStringLiteral("home_text")), QString::fromStdString(first["words"]["home_text"]));
        // Not signed in and an empty cart: the stored copy was made with shareable, which strips
        // those personal keys.
        QVERIFY(!m_root->auth().isLogin());
        QCOMPARE(m_root->cart().itemCount(), 0);
        QVERIFY(NetworkFactory::picturesFromCache());
        QTRY_COMPARE(Navigator::instance()->screens(), QStringList{QStringLiteral("HomeScreen")});
        // By the time home is shown, either the splash request has not been recorded yet or
        // ShopStart is still busy waiting for it.
        QVERIFY(m_peer->requestsTo(QStringLiteral("/splash")).isEmpty() || shop()->busy());

        HomeScreenModel homeScreen;

        homeScreen.setHome(&m_root->home());

        homeScreen.setAuth(&m_root->auth());

        homeScreen.setShopStart(&m_root->shopStart());

        homeScreen.setLinks(&m_root->links());
        homeScreen.start();
        // No update check runs on the stored answer alone, and with nobody signed in the third tab
        // is Auth.
        QVERIFY(!homeScreen.appCheck());
        QCOMPARE(homeScreen.tabs().at(2), Screen::Auth);
        FrontScreenModel front;
        front.setHome(&m_root->home());
        front.setShopStart(&m_root->shopStart());
        const QVariantList before = front.sections();
        QCOMPARE(before.size(), 9);
        // The spies record how the fresh answer changes the front rows; a model reset would mean
        // every section was rebuilt.
        QSignalSpy removed(front.rows(), &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(front.rows(), &QAbstractItemModel::rowsInserted);
        QSignalSpy reset(front.rows(), &QAbstractItemModel::modelReset);
        QSignalSpy tabs(&homeScreen, &HomeScreenModel::shopChanged);

        // The 15 s timeout covers the 400 ms delayed reply plus the rebuild.
        QTRY_COMPARE_WITH_TIMEOUT(shop()->source(), ShopStart::Fresh, 15000);
        QVERIFY(!shop()->offline());
        QVERIFY(!NetworkFactory::picturesFromCache());
        // No reset and one removal plus one insertion, each with first and last row 5: only the
        // banner section at index 5 is replaced.
        QCOMPARE(reset.size(), 0);
        QCOMPARE(removed.size(), 1);
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(removed[0].at(1).toInt(), 5);
        QCOMPARE(removed[0].at(2).toInt(), 5);
        QCOMPARE(inserted[0].at(1).toInt(), 5);
        QCOMPARE(inserted[0].at(2).toInt(), 5);
        const QVariantList after = front.sections();
        QCOMPARE(after.size(), before.size());
        // Every section except index 5 must compare equal to its value before the fresh answer.
        for (int i = 0; i < after.size(); ++i) {
            QCOMPARE(after[i] == before[i], i != 5);
        }
        QCOMPARE(after[5].toMap()[QStringLiteral("data")].toList()[0].toMap()[QStringLiteral("img")].toString(),
                 QStringLiteral("http://127.0.0.1/new-banner.png"));

        // The fresh answer carries the user and total_cart 4, so the shopper is signed in,
        // shopChanged fires and the third tab becomes Cart.
        QVERIFY(m_root->auth().isLogin());
        QCOMPARE(m_root->cart().itemCount(), 4);
        QVERIFY(!tabs.isEmpty());
        QCOMPARE(homeScreen.tabs().at(2), Screen::Cart);
        // The update check waited for the shop's own word.
        QVERIFY(homeScreen.updateDialog());
        // The stored file is rewritten from the fresh answer, new banner included.
        QCOMPARE(json::text(readStored()["data"]["banner_2"][0], "img_0"), QStringLiteral("http://127.0.0.1/new-banner.png"));
    }

    void offlineShowsTheShopAsLastSeen_data()
    {
        // One row without network and three server failures; reply indexes the replies list built
        // in the test.
        QTest::addColumn<bool>("online");
        QTest::addColumn<int>("reply"); // 0 reset, 1 a page that is no JSON, 2 answer 500
        QTest::newRow("no network") << false << 0;
        QTest::newRow("connection reset") << true << 0;
        QTest::newRow("site error") << true << 1;
        QTest::newRow("refused") << true << 2;
    }
    void offlineShowsTheShopAsLastSeen()
    {
        QFETCH(bool, online);
        QFETCH(int, reply);
        // A good stored answer exists, so each failure row must still reach home showing it,
        // marked offline and no longer busy.
        QVERIFY(StartupStore::save(StartupStore::Startup, StartupStore::shareable(startup())));
        m_fakes.reachability->reachable = online;
        const QList<RecordingPeer::Reply> replies = {RecordingPeer::Reply::reset(),
                                                     RecordingPeer::Reply::text(QByteArrayLiteral("<html>busy</html>")),
                                                     RecordingPeer::Reply::json(QByteArrayLiteral("{}"), 500)};
        m_peer->route(QStringLiteral("/splash"), replies.at(reply));
        Navigator::instance()->push(Screen::Splash);
        SplashScreenModel splash;
        splash.setHome(&m_root->home());
        splash.setShopStart(&m_root->shopStart());
        splash.start();
        QTRY_COMPARE(Navigator::instance()->screens(), QStringList{QStringLiteral("HomeScreen")});
        QTRY_VERIFY(shop()->offline());
        QCOMPARE(shop()->source(), ShopStart::Stored);
        QVERIFY(!shop()->busy());
        QVERIFY(!splash.failed());
        FrontScreenModel front;
        front.setHome(&m_root->home());
        front.setShopStart(&m_root->shopStart());
        front.setHome(home());
        front.setShopStart(shop());
        QCOMPARE(front.sections().size(), 9);
        // The notice says it; no error pops up over the shop.
        QVERIFY(Snack::instance()->history().isEmpty());

        // Recovery depends on the row: online rows retry through ShopStart and the no-network row
        // through the reachability fake coming back. Either way the shop must end on Fresh with
        // the user signed in.
        m_peer->route(QStringLiteral("/splash"), RecordingPeer::Reply::json(answer(startup())));
        if (online) {
            shop()->retry();
        } else {
            m_fakes.reachability->comeBack();
        }
        QTRY_COMPARE(shop()->source(), ShopStart::Fresh);
        QVERIFY(!shop()->offline());
        QVERIFY(m_root->auth().isLogin());
    }

private:
    // The root survives cleanup; the next init destroys it before building another.
    std::unique_ptr<AppRoot> m_root;
    // These return the current root's controllers and are valid only while m_root holds a root.
    [[nodiscard]] HomeController *home() const { return &m_root->home(); }
    [[nodiscard]] ShopStart *shop() const { return &m_root->shopStart(); }
    Fakes m_fakes{};
    std::unique_ptr<RecordingPeer> m_peer;
    std::unique_ptr<TestClient> m_client;
};

QTEST_GUILESS_MAIN(TestShopStart)
#include "tst_shop_start.moc"
