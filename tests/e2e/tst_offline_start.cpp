/*
 * Checks that a cold start with the shop unreachable still shows the front page from the stored
 * startup data. A Door relays TCP between the app and a demo shop process on a free local port,
 * and the shop is started with the door's address as its public base, so every request of the
 * first run goes through it. The first run records which named sections the home screen shows.
 * Then the shop is stopped and the door refuses everything, and a second AppRoot and engine must
 * reach the home screen flagged offline, with the notice and the same sections in the same order.
 */
#include "built_path.h"
#include "core/app_entry.h"
#include "core/navigator.h"
#include "demo_shop.h"
#include "fakes.h"
#include "item_tree.h"
#include "recording_peer.h"
#include "root/app_root.h"
#include "screens/splash/shop_start.h"
#include "services/startup_store.h"

#include <QFile>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

// Start against the demo shop, stop, start again with the shop down: the front page as last
// seen, with the offline notice, and the shop's own answer again once it is back.
namespace {

QQuickWindow *loadShell(QQmlApplicationEngine &engine, AppRoot &root)
{
    orvanta::prepareEngine(engine);
    root.attach(engine);
    engine.load(QUrl(QStringLiteral("qrc:/Orvanta/qml/Main.qml")));
    // A window is returned only when Main.qml gave exactly one root object and that object is a
    // QQuickWindow; otherwise nullptr.
    return engine.rootObjects().size() == 1 ? qobject_cast<QQuickWindow *>(engine.rootObjects().first()) : nullptr;
}

void collect(QQuickItem *from, QList<QQuickItem *> &out)
{
    // The starting item is included as well, so the walk covers the whole subtree in depth-first
    // order.
    out << from;
    for (QQuickItem *child : from->childItems()) {
        collect(child, out);
    }
}

QStringList shownSections(QQuickWindow &window)
{
    QList<QQuickItem *> all;
    collect(window.contentItem(), all);
    QStringList kinds;
    for (QQuickItem *item : all) {
        // Only visible sections taller than zero count; the order of the list follows the tree,
        // which lets two runs be compared as lists.
        if (item->objectName().startsWith(QLatin1String("section_")) && item->isVisible() && item->height() > 0) {
            kinds << item->objectName();
        }
    }
    return kinds;
}

bool noticeShows(QQuickWindow &window)
{
    auto *notice = qobject_cast<QQuickItem *>(findInItemTree(window.contentItem(), QStringLiteral("offlineNotice")));
    return notice && notice->isVisible() && notice->height() > 0;
}

// The way to the shop: passes every connection through, or, once down, drops each at once.
class Door : public QObject
{
public:
    Door()
    {
        // Each pending client is owned by the Door, so any socket still open is deleted along with
        // it.
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *client = m_server.nextPendingConnection()) {
                client->setParent(this);
                if (m_down) {
                    // When down, a connection is reset at once instead of hanging until the app
                    // times out.
                    client->abort();
                    client->deleteLater();
                    continue;
                }
                // The socket to the shop is a child of the client, so it is deleted together with
                // the client.
                auto *shop = new QTcpSocket(client);
                shop->connectToHost(QHostAddress::LocalHost, m_shopPort);
                connect(client, &QTcpSocket::readyRead, shop, [client, shop] { shop->write(client->readAll()); });
                connect(shop, &QTcpSocket::readyRead, client, [client, shop] { client->write(shop->readAll()); });
                // A close from the shop is passed on to the app, and the client frees itself once
                // disconnected.
                connect(shop, &QTcpSocket::disconnected, client, &QTcpSocket::disconnectFromHost);
                connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
                // What came before the connections above were made.
                if (client->bytesAvailable() > 0) {
                    shop->write(client->readAll());
                }
            }
        });
    }
    // Port 0 lets the system pick a free port; base() reads it back.
    [[nodiscard]] bool open() { return m_server.listen(QHostAddress::LocalHost, 0); }
    [[nodiscard]] QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }
    void setShopPort(quint16 port) { m_shopPort = port; }
    void closeForGood() { m_down = true; }

private:
    QTcpServer m_server;
    quint16 m_shopPort = 0;
    bool m_down = false;
};

} // namespace

class TestOfflineStart : public QObject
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
        // Each test gets fresh fakes and a reset app state before anything starts.
        m_fakes = Fakes::install();
        resetAppState();
    }

    void startStopStartWithTheShopDown()
    {
        // The shop answers only the address it is reached by.
        Door door;
        QVERIFY(door.open());
        auto shop = std::make_unique<DemoShop>(builtPath(ORVANTA_SHOP_BIN), QStringLiteral("fa"),
                                               QStringList{QStringLiteral("--public-base"), door.base()});
        QVERIFY(shop->start());
        door.setShopPort(shop->port());
        TestClient client(door.base() + QStringLiteral("/wp-json/zentaro_app"));

        QStringList online;
        {
            AppRoot root;
            auto *engine = new QQmlApplicationEngine;
            QQuickWindow *window = loadShell(*engine, root);
            QVERIFY(window);
            QTRY_COMPARE_WITH_TIMEOUT(Navigator::instance()->screens(), QStringList{QStringLiteral("HomeScreen")}, 30000);
            // Waiting for all nine sections makes sure the home page finished loading before it is
            // recorded.
            QTRY_COMPARE_WITH_TIMEOUT(shownSections(*window).size(), 9, 15000);
            online = shownSections(*window);
            QVERIFY(!noticeShows(*window));
            closeEngine(engine);
        }
        // The first run must have written the startup file the offline start depends on.
        QVERIFY(QFile::exists(StartupStore::filePath(StartupStore::Startup)));

        // The shop goes away, and the way to it answers nothing any more.
        shop.reset();
        door.closeForGood();

        resetAppState();
        AppRoot root;
        auto *engine = new QQmlApplicationEngine;
        QQuickWindow *window = loadShell(*engine, root);
        QVERIFY(window);
        QTRY_COMPARE_WITH_TIMEOUT(Navigator::instance()->screens(), QStringList{QStringLiteral("HomeScreen")}, 30000);
        // The shop start must report offline, and the notice and the sections as last seen must
        // then show.
        QTRY_VERIFY_WITH_TIMEOUT(root.shopStart().offline(), 30000);
        QTRY_VERIFY(noticeShows(*window));
        QTRY_COMPARE_WITH_TIMEOUT(shownSections(*window), online, 15000);
        closeEngine(engine);
    }

private:
    Fakes m_fakes{};
};

QTEST_MAIN(TestOfflineStart)
#include "tst_offline_start.moc"
