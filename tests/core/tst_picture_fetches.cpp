/*
 * Checks the pictures' network manager made by NetworkFactory against a RecordingPeer, a local
 * HTTP server that records each request. The tests cover sharing of downloads already in flight,
 * askers that leave early, failures, the disk cache, and the order in which a page's pictures are
 * asked for. init clears the peer and builds a fresh manager for each test, and the test-mode
 * cache directory is wiped once for the whole run. Each test uses its own path prefix, so a
 * picture cached by one test cannot answer another. The page tests write a QML file into a
 * temporary directory and load it in a QQuickView prepared with the app's engine setup.
 */
#include "core/app_entry.h"
#include "core/network_factory.h"
#include "core/picture_turn.h"
#include "root/app_root.h"
#include "recording_peer.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using Reply = RecordingPeer::Reply;
// This declaration lets a Reply be stored in a QTest data column.
Q_DECLARE_METATYPE(RecordingPeer::Reply)

namespace {
QByteArray pngBytes(QColor colour)
{
    // An 8-by-8 image filled with one colour. Different colours give different bytes, so a
    // comparison shows which download answered.
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

Reply picture(const QByteArray &bytes, int delayMs = 0)
{
    // The delay keeps a download open long enough for later askers to join it. The Cache-Control
    // header lets the response be stored and stay fresh for an hour, which the cache test relies
    // on.
    Reply reply = Reply::text(bytes).after(delayMs);
    reply.contentType = QByteArrayLiteral("image/png");
    reply.headers << qMakePair(QByteArrayLiteral("Cache-Control"), QByteArrayLiteral("public, max-age=3600"));
    return reply;
}
} // namespace

// The pictures' network manager: a picture already on its way is not downloaded again, and
// every asker still gets its own complete reply.
class TestPictureFetches : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Test mode points the standard paths at a test location, so wiping the cache here does
        // not touch a real user's cache. It also stops pictures cached by earlier runs from
        // answering.
        QStandardPaths::setTestModeEnabled(true);
        QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)).removeRecursively();
        QVERIFY(m_peer.listen());
    }
    void init()
    {
        m_peer.clear();
        // Each test gets a new manager with no parent, owned by m_manager.
        m_manager.reset(NetworkFactory().create(nullptr));
    }
    void cleanup() { m_manager.reset(); }

    void askersOfOneAddressShareOneDownload()
    {
        const QByteArray a = pngBytes(Qt::red);
        const QByteArray b = pngBytes(Qt::blue);
        m_peer.route(QStringLiteral("/shared/a.png"), picture(a, 150));
        m_peer.route(QStringLiteral("/shared/b.png"), picture(b, 150));
        // The three asks for a.png go out at once, while the first is still waiting on its 150 ms
        // delay.
        const QList<QNetworkReply *> askers{get("/shared/a.png"), get("/shared/a.png"), get("/shared/a.png")};
        QNetworkReply *other = get("/shared/b.png");
        for (QNetworkReply *reply : askers) {
            QTRY_VERIFY(reply->isFinished());
            QCOMPARE(reply->error(), QNetworkReply::NoError);
            QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
            QCOMPARE(reply->header(QNetworkRequest::ContentTypeHeader).toString(), QStringLiteral("image/png"));
            // Each asker gets the status, the content type and every byte, not just the part that
            // arrived after it joined.
            QCOMPARE(reply->readAll(), a);
        }
        QTRY_VERIFY(other->isFinished());
        QCOMPARE(other->readAll(), b);
        // The sorted list of targets shows exactly one request for each path.
        QCOMPARE(targets(), (QStringList{QStringLiteral("/shared/a.png"), QStringLiteral("/shared/b.png")}));
    }

    void anAskerThatLeavesLeavesTheOthersServed()
    {
        const QByteArray a = pngBytes(Qt::green);
        m_peer.route(QStringLiteral("/leave/a.png"), picture(a, 200));
        QNetworkReply *leaving = get("/leave/a.png");
        QNetworkReply *staying = get("/leave/a.png");
        // This wait makes sure the shared download has started before one asker leaves.
        QVERIFY(m_peer.waitForRequests(1));
        // abort finishes the leaving reply at once with a cancel error, while the other reply
        // still gets the full picture from the same single request.
        leaving->abort();
        QVERIFY(leaving->isFinished());
        QCOMPARE(leaving->error(), QNetworkReply::OperationCanceledError);
        QTRY_VERIFY(staying->isFinished());
        QCOMPARE(staying->error(), QNetworkReply::NoError);
        QCOMPARE(staying->readAll(), a);
        QCOMPARE(m_peer.requests().size(), 1);
    }

    // When nobody wants the picture any more its download stops soon after, and a later ask
    // starts anew.
    void whenEveryAskerLeavesTheDownloadStops()
    {
        // The never reply keeps the connection open, so its closing shows that the download was
        // stopped.
        m_peer.route(QStringLiteral("/gone/a.png"), Reply::never());
        QNetworkReply *first = get("/gone/a.png");
        QNetworkReply *second = get("/gone/a.png");
        QVERIFY(m_peer.waitForRequests(1));
        QCOMPARE(m_peer.openConnections(), 1);
        first->close(); // as Qt Quick's picture cache cancels
        // close and delete are two different ways an asker leaves. Once both have gone, the
        // manager is expected to drop the connection.
        delete second;
        QTRY_COMPARE(m_peer.openConnections(), 0);

        const QByteArray a = pngBytes(Qt::yellow);
        // The path is routed again with a real picture, so the later ask has to make a second
        // request, bringing the total to 2.
        m_peer.route(QStringLiteral("/gone/a.png"), picture(a));
        QNetworkReply *later = get("/gone/a.png");
        QTRY_VERIFY(later->isFinished());
        QCOMPARE(later->readAll(), a);
        QCOMPARE(m_peer.requests().size(), 2);
    }

    // A list that drops a card and builds it again asks again at once: no second download.
    void anAskerBackSoonJoinsTheDownload()
    {
        const QByteArray a = pngBytes(Qt::darkRed);
        m_peer.route(QStringLiteral("/back/a.png"), picture(a, 200));
        QNetworkReply *dropped = get("/back/a.png");
        QVERIFY(m_peer.waitForRequests(1));
        dropped->close();
        QTest::qWait(100); // a few frames later
        // The rebuilt asker joins the download still under way and gets the whole picture.
        QNetworkReply *rebuilt = get("/back/a.png");
        QTRY_VERIFY(rebuilt->isFinished());
        QCOMPARE(rebuilt->error(), QNetworkReply::NoError);
        QCOMPARE(rebuilt->readAll(), a);
        QCOMPARE(m_peer.requests().size(), 1);
    }

    void aFailureReachesEveryAsker_data()
    {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<QNetworkReply::NetworkError>("error");
        // The 100 ms delay keeps the first request open while the second asker joins. A 404 maps
        // to ContentNotFoundError and a 503 to ServiceUnavailableError.
        QTest::newRow("not found") << Reply::text("gone", 404).after(100) << QNetworkReply::ContentNotFoundError;
        QTest::newRow("server error") << Reply::text("down", 503).after(100) << QNetworkReply::ServiceUnavailableError;
    }
    void aFailureReachesEveryAsker()
    {
        QFETCH(Reply, reply);
        QFETCH(QNetworkReply::NetworkError, error);
        // Each row gets its own path from its tag: "not found" becomes /fail/not-found.png.
        const QString path = QStringLiteral("/fail/%1.png").arg(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-'));
        m_peer.route(path, reply);
        const QList<QNetworkReply *> askers{get(path.toLatin1()), get(path.toLatin1())};
        for (QNetworkReply *asker : askers) {
            QTRY_VERIFY(asker->isFinished());
            QCOMPARE(asker->error(), error);
        }
        QCOMPARE(m_peer.requests().size(), 1);
    }

    // A finished download is in the disk cache, for this run and the next start.
    void aFinishedPictureComesFromTheDiskCache()
    {
        const QByteArray a = pngBytes(Qt::cyan);
        m_peer.route(QStringLiteral("/kept/a.png"), picture(a));
        QNetworkReply *first = get("/kept/a.png");
        QTRY_VERIFY(first->isFinished());
        QCOMPARE(first->readAll(), a);

        QNetworkReply *again = get("/kept/a.png");
        QTRY_VERIFY(again->isFinished());
        // The second ask is answered from the cache, not the network.
        QVERIFY(again->attribute(QNetworkRequest::SourceIsFromCacheAttribute).toBool());
        QCOMPARE(again->readAll(), a);

        // A new manager stands for the next start of the app. The picture still comes from the
        // disk cache, so the peer only ever sees one request.
        m_manager.reset(NetworkFactory().create(nullptr)); // the next start
        QNetworkReply *nextStart = get("/kept/a.png");
        QTRY_VERIFY(nextStart->isFinished());
        QCOMPARE(nextStart->readAll(), a);
        QCOMPARE(m_peer.requests().size(), 1);
    }

    // Qt Quick asks once per shown size: one picture at two sizes is still one download.
    void onePictureAtTwoSizesIsOneDownload()
    {
        m_peer.route(QStringLiteral("/sizes/a.png"), picture(pngBytes(Qt::magenta), 100));
        QQmlEngine engine;
        engine.setNetworkAccessManagerFactory(new NetworkFactory);
        QQmlComponent component(&engine);
        component.setData(QStringLiteral("import QtQuick\nItem {\n"
                                         "  property url address\n"
                                         "  Image { asynchronous: true; source: parent.address; sourceSize.width: 128 }\n"
                                         "  Image { asynchronous: true; source: parent.address; sourceSize.width: 384 }\n"
                                         "}")
                              .toUtf8(),
                          QUrl());
        // createWithInitialProperties sets the address before any binding is evaluated. root is
        // declared after the engine, so it is destroyed first.
        std::unique_ptr<QObject> root(component.createWithInitialProperties(
            {{QStringLiteral("address"), QUrl(m_peer.origin() + QStringLiteral("/sizes/a.png"))}}));
        QVERIFY2(root, qPrintable(component.errorString()));
        const auto images = qobject_cast<QQuickItem *>(root.get())->childItems();
        QCOMPARE(images.size(), 2);
        for (QQuickItem *image : images) {
            // Each Image is at a different sourceSize, so Qt Quick asks once for each.
            QTRY_COMPARE(image->property("status").toInt(), 1); // Image.Ready
        }
        QCOMPARE(m_peer.requests().size(), 1);
    }

    // A page holds more pictures than it shows: those in view are asked for first, and the
    // others once they have come.
    void picturesInViewGoFirst()
    {
        m_peer.route(QStringLiteral("/turn/in-view.png"), picture(pngBytes(Qt::darkGreen), 200));
        m_peer.route(QStringLiteral("/turn/below.png"), picture(pngBytes(Qt::darkBlue)));
        QQuickView view;
        QVERIFY(loadPage(view, QStringLiteral("/turn")));
        auto *inView = view.rootObject()->findChild<QQuickItem *>(QStringLiteral("inView"));
        auto *below = view.rootObject()->findChild<QQuickItem *>(QStringLiteral("below"));
        QVERIFY(inView && below);

        // This stays -1 if below.png is never asked for.
        int inViewAtBelowAsk = -1;
        // The handler records the in-view picture's status at the moment the peer receives the
        // request for below.png. Using the view as context removes the connection when the view
        // goes.
        connect(&m_peer, &RecordingPeer::received, &view, [&](const QString &path) {
            if (path == QLatin1String("/turn/below.png")) {
                inViewAtBelowAsk = inView->property("status").toInt();
            }
        });
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QTRY_COMPARE(below->property("status").toInt(), 1); // Image.Ready, though never in view
        // A status of 1 means the in-view picture was already Ready when below.png was asked for,
        // even though the in-view picture was delayed by 200 ms.
        QCOMPARE(inViewAtBelowAsk, 1);
        // The sorted list only checks that each picture was asked for exactly once. The order is
        // checked through inViewAtBelowAsk.
        QCOMPARE(targets(), (QStringList{QStringLiteral("/turn/below.png"), QStringLiteral("/turn/in-view.png")}));
    }

    // A picture in view that never comes holds the others back only for a while.
    void aStuckPictureInViewHoldsTheOthersBackForAWhile()
    {
        m_peer.route(QStringLiteral("/stuck/in-view.png"), Reply::never());
        m_peer.route(QStringLiteral("/stuck/below.png"), picture(pngBytes(Qt::gray)));
        QQuickView view;
        QVERIFY(loadPage(view, QStringLiteral("/stuck")));
        auto *below = view.rootObject()->findChild<QQuickItem *>(QStringLiteral("below"));
        QElapsedTimer clock;
        // The clock starts before show, so the time measured covers the whole hold-back.
        clock.start();
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // below.png must come within the patience time plus 5 s of slack, and not sooner than the
        // patience time less 500 ms.
        QTRY_COMPARE_WITH_TIMEOUT(below->property("status").toInt(), 1, PictureTurn::kPatienceMs + 5000); // Image.Ready
        QVERIFY2(clock.elapsed() >= PictureTurn::kPatienceMs - 500, qPrintable(QString::number(clock.elapsed())));
    }

private:
    // A 200-px page with a picture in view and one far below it, which comes first in the file,
    // so it would be asked for first; both from `base` on the peer.
    bool loadPage(QQuickView &view, const QString &base)
    {
        // The engine is prepared and the root attached before setSource, so the page's import and
        // NetworkImage resolve. The base property is required, so it is given first as an initial
        // property.
        orvanta::prepareEngine(*view.engine());
        m_root.attach(*view.engine());
        view.setInitialProperties({{QStringLiteral("base"), m_peer.origin() + base}});
        QFile page(m_dir.filePath(QStringLiteral("Page.qml")));
        if (!page.open(QIODevice::WriteOnly)) {
            return false;
        }
        // The page is 200 px high and "below" sits at y 1000, outside it. Being first in the file,
        // below would be asked for first if order alone decided.
        page.write("import QtQuick\nimport Orvanta\nItem {\n  width: 200; height: 200\n  required property string base\n"
                   "  NetworkImage { objectName: \"below\"; y: 1000; width: 100; height: 100; source: parent.base + \"/below.png\" }\n"
                   "  NetworkImage { objectName: \"inView\"; width: 100; height: 100; source: parent.base + \"/in-view.png\" }\n"
                   "}\n");
        page.close();
        view.setSource(QUrl::fromLocalFile(page.fileName()));
        // Each call overwrites the same Page.qml. The page only counts as loaded if the view
        // reaches Ready.
        return view.status() == QQuickView::Ready;
    }
    QNetworkReply *get(const QByteArray &path)
    {
        QNetworkRequest request(QUrl(m_peer.origin() + QString::fromLatin1(path)));
        // Pipelining is allowed here as Qt Quick's requests allow it, so sharing is tested with
        // the same request attributes.
        request.setAttribute(QNetworkRequest::HttpPipeliningAllowedAttribute, true); // as Qt Quick asks
        return m_manager->get(request);
    }
    QStringList targets() const
    {
        QStringList out;
        for (const auto &request : m_peer.requests()) {
            out << request.target;
        }
        // The targets are sorted so that the order in which requests arrive does not matter.
        out.sort();
        return out;
    }

    // The peer is declared first, so it outlives the manager and any open connections when the
    // test object is destroyed.
    RecordingPeer m_peer;
    std::unique_ptr<QNetworkAccessManager> m_manager;
    QTemporaryDir m_dir;
    // The root is attached to each page view's engine. m_dir holds Page.qml for the whole run.
    AppRoot m_root;
};

// QTEST_MAIN builds a full GUI application, which the QQuickView tests need.
QTEST_MAIN(TestPictureFetches)
#include "tst_picture_fetches.moc"
