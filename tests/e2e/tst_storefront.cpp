#include "built_path.h"
#include "core/app_entry.h"
#include "core/config.h"
#include "core/navigator.h"
#include "demo_shop.h"
#include "fakes.h"
#include "recording_peer.h"
#include "root/app_root.h"
#include "screens/home/side_menu.h"
#include "services/http_client.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <algorithm>

// The app starts against the demo shop: the splash, then the home screen with the shop's front
// page, every section kind on it, and the shop's pictures loaded.
class TestStorefront : public QObject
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
        m_root.reset();
        m_root = std::make_unique<AppRoot>();
    }

    void startsIntoTheFrontPage_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::newRow("Persian") << "fa";
        QTest::newRow("English") << "en";
    }
    void startsIntoTheFrontPage()
    {
        QFETCH(QString, lang);
        DemoShop shop(builtPath(ORVANTA_SHOP_BIN), lang);
        QVERIFY(shop.start());
        TestClient client(shop.base() + QStringLiteral("/wp-json/zentaro_app"));

        QStringList opened;
        QObject watch;
        connect(Navigator::instance(), &Navigator::pushed, &watch, [&](Screen s) { opened << routes::name(s); });
        connect(Navigator::instance(), &Navigator::replaced, &watch, [&](Screen s) { opened << routes::name(s); });

        QQmlApplicationEngine engine;
        orvanta::prepareEngine(engine);
        m_root->attach(engine);
        engine.load(QUrl(QStringLiteral("qrc:/Orvanta/qml/Main.qml")));
        QCOMPARE(engine.rootObjects().size(), 1);
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        QVERIFY(window);

        QCOMPARE(opened.value(0), QStringLiteral("SplashScreen"));
        QTRY_COMPARE_WITH_TIMEOUT(Navigator::instance()->screens(), QStringList{QStringLiteral("HomeScreen")}, 15000);
        QCOMPARE(opened, (QStringList{QStringLiteral("SplashScreen"), QStringLiteral("HomeScreen")}));
        QCOMPARE(m_fakes.preferences->values.value(QStringLiteral("token_device")), QStringLiteral("value"));
        QCOMPARE(Config::isFa(), lang == QLatin1String("fa"));

        const QStringList kinds{"slider", "scroll_menu", "cats", "amazing_offers", "custom_list_1", "custom_list_2",
                                "banner", "last_posts"};
        for (const QString &kind : kinds) {
            QTRY_VERIFY2(section(*window, kind), qPrintable(kind));
        }
        // Pictures come from the shop itself.
        QTRY_VERIFY_WITH_TIMEOUT(loadedShopPictures(*window, shop.base()) >= 5, 10000);
        // The side menu is left out of the first frame, then built without being asked for.
        QTRY_VERIFY(sideMenuBuilt(*window));

        // Escape closes an open menu and leaves the screen where it was. The menu opens only
        // on a screen done with its transition, so it is asked again until it does.
        window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTRY_VERIFY((m_root->sideMenu().requestOpen(), menuOpen(*window)));
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!menuShowing(*window));
        QVERIFY(!m_root->sideMenu().shown());
        QCOMPARE(Navigator::instance()->screens(), QStringList{QStringLiteral("HomeScreen")});

        // A screen opened over it takes the menu away, and back then leaves that screen.
        QTRY_VERIFY((m_root->sideMenu().requestOpen(), menuOpen(*window)));
        Navigator::instance()->push(Screen::Page, {{QStringLiteral("id"), 401}});
        QTRY_VERIFY(!menuShowing(*window));
        QVERIFY(!m_root->sideMenu().shown());
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_COMPARE(Navigator::instance()->screens(), QStringList{QStringLiteral("HomeScreen")});
    }

private:
    // Screens in the stack are not QObject children of the window: walk the item tree.
    static void collect(QQuickItem *from, QList<QQuickItem *> &out)
    {
        out << from;
        for (QQuickItem *child : from->childItems()) {
            collect(child, out);
        }
    }
    static QList<QQuickItem *> items(QQuickWindow &window)
    {
        QList<QQuickItem *> all;
        collect(window.contentItem(), all);
        return all;
    }

    static QQuickItem *section(QQuickWindow &window, const QString &kind)
    {
        for (QQuickItem *item : items(window)) {
            if (item->objectName() == QStringLiteral("section_") + kind && item->isVisible() && item->height() > 0) {
                return item;
            }
        }
        return nullptr;
    }

    // An open menu's panel is drawn in the window's overlay; a closed one is hidden there.
    static bool menuShowing(QQuickWindow &window)
    {
        const auto all = items(window);
        return std::any_of(all.begin(), all.end(), [](QQuickItem *i) {
            return i->objectName() == QLatin1String("sideMenu") && i->isVisible();
        });
    }
    bool menuOpen(QQuickWindow &window) const { return m_root->sideMenu().shown() && menuShowing(window); }

    static bool sideMenuBuilt(QQuickWindow &window)
    {
        const auto *menu = window.findChild<QObject *>(QStringLiteral("sideMenu"));
        return menu && menu->property("status").toInt() == 1 /* Loader.Ready */;
    }

    static int loadedShopPictures(QQuickWindow &window, const QString &base)
    {
        int loaded = 0;
        for (QQuickItem *item : items(window)) {
            if (item->inherits("QQuickImage") && item->property("source").toUrl().toString().startsWith(base)
                && item->property("status").toInt() == 1 /* Ready */) {
                ++loaded;
            }
        }
        return loaded;
    }

    std::unique_ptr<AppRoot> m_root;
    Fakes m_fakes{};
};

QTEST_MAIN(TestStorefront)
#include "tst_storefront.moc"
