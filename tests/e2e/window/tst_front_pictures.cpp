#include "built_path.h"
#include "core/app_entry.h"
#include "core/navigator.h"
#include "core/network_factory.h"
#include "demo_shop.h"
#include "fakes.h"
#include "item_tree.h"
#include "picture_match.h"
#include "recording_peer.h"
#include "root/app_root.h"
#include "services/http_client.h"

#include <QDir>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QStandardPaths>
#include <QTest>
#include <functional>
#include <memory>

// The demo shop's front page in a real window drawn through the GPU, as a shopper sees it:
// every tile of the categories strip and of the horizontal menu shows the picture its own
// address serves, not a neighbour's. Run twice, so the second start reads the disk cache.
class TestFrontPictures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)).removeRecursively();
        orvanta::loadFonts();
    }

    // Qt Quick asks for pictures many at a time and with HTTP pipelining allowed; each reply
    // must still carry the body of its own address.
    void picturesAskedTogetherGetTheirOwnBodies()
    {
        DemoShop shop(builtPath(ORVANTA_SHOP_BIN));
        QVERIFY(shop.start());
        QStringList urls;
        for (int id = 101; id <= 136; ++id) {
            urls << QStringLiteral("%1/img/p/%2.svg").arg(shop.base()).arg(id);
        }
        QHash<QString, QByteArray> alone;
        for (const QString &url : urls) {
            alone.insert(url, fetchBytes(url));
            QVERIFY2(!alone[url].isEmpty(), qPrintable(url));
        }

        NetworkFactory factory;
        std::unique_ptr<QNetworkAccessManager> manager(factory.create(nullptr));
        QList<QNetworkReply *> replies;
        for (const QString &url : urls) {
            QNetworkRequest request{QUrl(url)};
            request.setAttribute(QNetworkRequest::HttpPipeliningAllowedAttribute, true);
            replies << manager->get(request);
        }
        QStringList wrong;
        for (QNetworkReply *reply : std::as_const(replies)) {
            QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 15000);
            if (reply->readAll() != alone.value(reply->url().toString())) {
                wrong << reply->url().path();
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char(' '))));
    }

    void eachTileShowsItsOwnPicture_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::newRow("Persian, cold cache") << "fa";
        QTest::newRow("Persian, warm cache") << "fa";
        QTest::newRow("English") << "en";
    }
    void eachTileShowsItsOwnPicture()
    {
        QFETCH(QString, lang);
        [[maybe_unused]] const Fakes fakes = Fakes::install();
        resetAppState();
        DemoShop shop(builtPath(ORVANTA_SHOP_BIN), lang);
        QVERIFY(shop.start());
        const TestClient client(shop.base() + QStringLiteral("/wp-json/zentaro_app"));

        AppRoot root;
        QQmlApplicationEngine engine;
        orvanta::prepareEngine(engine);
        root.attach(engine);
        engine.load(QUrl(QStringLiteral("qrc:/Orvanta/qml/Main.qml")));
        QCOMPARE(engine.rootObjects().size(), 1);
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // The point of this test is the GPU path; the software renderer never showed the fault.
        QCOMPARE(window->rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);
        QTRY_COMPARE_WITH_TIMEOUT(Navigator::instance()->screens(), QStringList{QStringLiteral("HomeScreen")}, 15000);

        auto *page = qobject_cast<QQuickItem *>(findInItemTree(window->contentItem(), QStringLiteral("frontPage")));
        QVERIFY(page);
        for (const char *kind : {"cats", "scroll_menu"}) {
            QQuickItem *section = nullptr;
            QTRY_VERIFY_WITH_TIMEOUT((section = qobject_cast<QQuickItem *>(
                                          findInItemTree(page, QStringLiteral("section_") + QLatin1String(kind))))
                                         && section->height() > 0,
                                     10000);
            checkSection(*window, *page, *section, shop.base());
            if (QTest::currentTestFailed()) {
                return;
            }
        }
    }

private:
    // Each picture of the section, brought into view in turn, grabbed from the window and set
    // beside what every address of the section serves: its own must be the one it resembles.
    void checkSection(QQuickWindow &window, QQuickItem &page, QQuickItem &section, const QString &base)
    {
        const QString kind = section.objectName();
        // The section at the top of the page.
        const qreal top = section.mapToItem(page.property("contentItem").value<QQuickItem *>(), QPointF()).y();
        const qreal most = page.property("contentHeight").toReal() - page.height();
        page.setProperty("contentY", std::max<qreal>(0, std::min(top - 8, most)));

        QList<QQuickItem *> pictures;
        QTRY_VERIFY_WITH_TIMEOUT(!(pictures = shopPictures(section, base)).isEmpty(), 10000);
        auto *strip = horizontalList(section);
        const int count = strip ? strip->property("count").toInt() : pictures.size();
        QVERIFY2(count >= 3, qPrintable(kind));

        // Every address of the section and what each serves.
        QStringList addresses;
        const auto *view = section.property("item").value<QQuickItem *>();
        QVERIFY(view);
        for (const QVariant &entry : view->property(kind == QLatin1String("section_cats") ? "cats" : "items").toList()) {
            addresses << entry.toMap().value(QStringLiteral("img")).toString();
        }
        addresses.removeDuplicates();
        QCOMPARE(addresses.size(), count);
        QHash<QString, QImage> served;
        for (const QString &url : addresses) {
            served.insert(url, fetch(url));
            QVERIFY2(!served[url].isNull(), qPrintable(url));
        }

        for (int i = 0; i < count; ++i) {
            if (strip) {
                QMetaObject::invokeMethod(strip, "positionViewAtIndex", Q_ARG(int, i), Q_ARG(int, 4 /* Contain */));
            }
            QQuickItem *picture = nullptr;
            QTRY_VERIFY_WITH_TIMEOUT((picture = pictureAt(section, base, strip, i)) && picture->property("status").toInt() == 1,
                                     10000);
            const QString address = picture->property("source").toUrl().toString();
            QVERIFY2(addresses.contains(address), qPrintable(address));
            // Two frames, so what was just loaded has reached the screen.
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QTest::qWait(120);
            const QRectF box = picture->mapRectToScene(QRectF(0, 0, picture->width(), picture->height()));
            const QImage shot = window.grabWindow();
            const qreal dpr = shot.devicePixelRatio();
            const QImage tile = shot.copy(QRectF(box.topLeft() * dpr, box.size() * dpr).toAlignedRect());
            QVERIFY2(window.contentItem()->contains(box.center()), qPrintable(address));

            const PictureMatch match = closestPicture(tile, served);
            QVERIFY2(match.address == address && match.distance < kSameDistance,
                     qPrintable(QStringLiteral("%1 tile %2 (%3) looks like %4 at %5, its own picture at %6")
                                    .arg(kind)
                                    .arg(i)
                                    .arg(address, match.address)
                                    .arg(match.distance)
                                    .arg(pictureDistance(tile, served[address]))));
        }
    }

    static QList<QQuickItem *> shopPictures(QQuickItem &section, const QString &base)
    {
        QList<QQuickItem *> found;
        collectPictures(&section, base, found);
        return found;
    }
    static void collectPictures(QQuickItem *from, const QString &base, QList<QQuickItem *> &out)
    {
        if (from->inherits("QQuickImage") && from->property("source").toUrl().toString().startsWith(base + QStringLiteral("/img/"))) {
            out << from;
        }
        for (QQuickItem *child : from->childItems()) {
            collectPictures(child, base, out);
        }
    }

    static QQuickItem *horizontalList(QQuickItem &section)
    {
        QList<QQuickItem *> all;
        std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
            if (item->inherits("QQuickListView")) {
                all << item;
            }
            for (QQuickItem *child : item->childItems()) {
                walk(child);
            }
        };
        walk(&section);
        return all.value(0);
    }

    // The shop picture of entry `i`: the list's delegate for it, or the i-th of the strip.
    static QQuickItem *pictureAt(QQuickItem &section, const QString &base, QQuickItem *strip, int i)
    {
        if (!strip) {
            return shopPictures(section, base).value(i);
        }
        QQuickItem *delegate = nullptr;
        QMetaObject::invokeMethod(strip, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, delegate), Q_ARG(int, i));
        return delegate ? shopPictures(*delegate, base).value(0) : nullptr;
    }

    // The picture as the shop serves it, fetched outside the app, one request at a time.
    static QImage fetch(const QString &url) { return QImage::fromData(fetchBytes(url)); }
    static QByteArray fetchBytes(const QString &url)
    {
        QNetworkAccessManager manager;
        std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(QUrl(url))));
        QEventLoop loop;
        connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        return reply->readAll();
    }

    // Near enough that scaling, smoothing and the rounded corners stay inside; another entry's
    // picture lies farther away.
    static constexpr double kSameDistance = 20;
};

QTEST_MAIN(TestFrontPictures)
#include "tst_front_pictures.moc"
