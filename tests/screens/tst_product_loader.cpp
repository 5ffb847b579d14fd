/*
 * Tests how ProductModel loads a product by id, picks the simple or variable product page from the
 * reply, and behaves on failure and when deleted mid-request. Each test gets a fresh
 * CatalogFixture through init and cleanup. The fixture's peer records the requests sent and
 * replays canned replies, and its fakes set preferences and reachability. A loaded model is also
 * handed to a SimpleProductModel to show that the page receives the reply map as it came.
 */
#include "catalog_fixture.h"
#include "screens/products/product_model.h"
#include "screens/products/simple_product_model.h"

#include <QPointer>

class TestProductLoader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { QVERIFY(m_f.setUp()); }
    void cleanup() { m_f.tearDown(); }

    void choosesThePage_data()
    {
        QTest::addColumn<QVariant>("id");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<Screen>("shown");
        // The id can be a number or text; both rows expect the request field to read 15, and the
        // variable flag decides the screen.
        QTest::newRow("number id, simple") << QVariant(15) << QByteArray(R"({"variable": false, "id": 15})")
                                           << Screen::SimpleProduct;
        QTest::newRow("text id, variable") << QVariant(QStringLiteral("15")) << QByteArray(R"({"variable": true})")
                                           << Screen::VariableProduct;
        // With no variable key at all, the model falls back to the simple page.
        QTest::newRow("no variable key") << QVariant(15) << QByteArray(R"({"title": "x"})") << Screen::SimpleProduct;
    }
    void choosesThePage()
    {
        QFETCH(QVariant, id);
        QFETCH(QByteArray, data);
        // Set before start so the request carries it as user_code, as checked below.
        m_f.fakes.preferences->setValue(QStringLiteral("user_code"), QStringLiteral("u-1"));
        m_f.answer(QStringLiteral("/product"), *json::parse(data));
        ProductModel vm;
        vm.setProductId(id);
        // Before start the model already reports loading with no page and no page file, so a view
        // can show its spinner from the start.
        QVERIFY(vm.isLoading());
        QCOMPARE(vm.page(), std::nullopt);
        QVERIFY(vm.pageFile().isEmpty());
        vm.start();
        QTRY_VERIFY(!vm.isLoading());
        QFETCH(Screen, shown);
        QCOMPARE(vm.page(), std::optional(shown));
        QCOMPARE(vm.pageFile(), routes::url(shown));
        QCOMPARE(m_f.peer->last().field(QStringLiteral("id")), QStringLiteral("15"));
        QCOMPARE(m_f.peer->last().field(QStringLiteral("user_code")), QStringLiteral("u-1"));

        // The page takes the whole map, keys in their order.
        SimpleProductModel page;
        m_f.wire(page);
        page.takeFrom(&vm);
        QCOMPARE(page.product().dump(), json::parse(data)->dump());
    }

    void failuresKeepTheSpinner_data()
    {
        QTest::addColumn<int>("status");      // 0: the connection is reset
        QTest::addColumn<bool>("online");
        QTest::addColumn<QStringList>("shown");
        // Said, not silent: a tap that does nothing leaves the shopper guessing.
        QTest::newRow("no connection: nothing sent") << 200 << false << QStringList{CatalogFixture::w("error_internet")};
        QTest::newRow("refused") << 500 << true << QStringList{CatalogFixture::w("site_error")};
        QTest::newRow("no answer") << 0 << true << QStringList{CatalogFixture::w("error_internet")};
        // The body's data value is a number, not a map, so even a 200 reply counts as a site
        // error.
        QTest::newRow("data is not a map") << 200 << true << QStringList{CatalogFixture::w("site_error")};
    }
    void failuresKeepTheSpinner()
    {
        QFETCH(int, status);
        QFETCH(bool, online);
        QFETCH(QStringList, shown);
        m_f.fakes.reachability->reachable = online;
        m_f.peer->route(QStringLiteral("/product"), status ? RecordingPeer::Reply::json(QByteArrayLiteral(R"({"data": 3})"), status)
                                                           : RecordingPeer::Reply::reset());
        ProductModel vm;
        vm.setProductId(7);
        vm.start();
        if (online) {
            QVERIFY(m_f.peer->waitForRequests(1));
        }
        QTRY_COMPARE(m_f.errors(), shown);
        QTRY_VERIFY(vm.failed());
        m_f.settle();
        // A failure leaves loading set, so the spinner stays and start can be called again under
        // it.
        QVERIFY(vm.isLoading());
        // (A reset connection may be tried once more by the client.)
        QCOMPARE(m_f.peer->requests().isEmpty(), !online);

        // The retry under the spinner opens the page once the shop answers.
        m_f.fakes.reachability->reachable = true;
        m_f.answer(QStringLiteral("/product"), Json{{"variable", true}});
        // Calling start again clears failed at once, before any reply arrives, as the next check
        // shows.
        vm.start();
        QVERIFY(!vm.failed());
        QTRY_VERIFY(!vm.isLoading());
        QVERIFY(!vm.failed());
        QCOMPARE(vm.page(), std::optional(Screen::VariableProduct));
    }

    void closedWhileLoading()
    {
        // The reply is held back, so the model is still waiting when it is deleted below.
        m_f.peer->route(QStringLiteral("/product"),
                        RecordingPeer::Reply::json(QByteArrayLiteral(R"({"data": {"variable": false}})")).after(100));
        // QPointer is cleared when the object is destroyed, unlike a raw pointer.
        QPointer<ProductModel> vm = new ProductModel;
        bool loaded = false;
        connect(vm, &ProductModel::loadingChanged, this, [&] { loaded = true; });
        vm->setProductId(7);
        vm->start();
        QVERIFY(m_f.peer->waitForRequests(1));
        // Deleting mid-request must end the pending reply and must not emit loadingChanged, since
        // nothing is left to receive the result.
        delete vm;
        QVERIFY(m_f.repliesEnded());
        QVERIFY(!loaded);
    }

private:
    CatalogFixture m_f;
};

// Builds a main that runs the slots under a QCoreApplication with no GUI; the moc include is
// needed because the Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestProductLoader)
#include "tst_product_loader.moc"
