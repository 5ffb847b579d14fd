/*
 * Exercises SubCategoryModel, the paged product listing of one category, against a RecordingPeer
 * that answers with queued or routed replies and records every request. Each test builds replies
 * with page(), drives the model through start, reachedEnd, chooseSort, retry or deletion, and then
 * checks the request fields (path, cat_id, sort, pageKey), the product order read through ids(),
 * the header rows (children, sortOptions), the loading flags and the error texts the fixture
 * collects. init runs CatalogFixture::setUp before each test and cleanup runs tearDown after it.
 */
#include "catalog_fixture.h"
#include "model_rows.h"
#include "core/navigator.h"
#include "screens/category_screen/sub_category_model.h"

#include <QPointer>
#include <QSignalSpy>

namespace {
// One page of the listing with the given product ids.
RecordingPeer::Reply page(std::initializer_list<int> ids, Json extra = Json::object())
{
    // One product object is made per id, titled "P<id>", so {1, 2} gives P1 and P2; an empty list
    // gives an empty products array, which stands for an empty page.
    Json products = Json::array();
    for (int id : ids) {
        products.push_back({{"id", id}, {"title", "P" + std::to_string(id)}});
    }
    // The default page has a category name, is_g as the text "1", two sort words, two gallary
    // images and one child category, 71 "Desk"; tests override any of these keys through extra.
    Json data = {{"cat_name", "Lamps"},
                 {"is_g", "1"},
                 {"words", {{"sort_date", "Newest"}, {"sort_price", "Cheapest"}}},
                 {"has_gallary", true},
                 {"gallary", Json::array({"http://s/g1.png", "http://s/g2.png"})},
                 {"children", Json::array({{{"id", 71}, {"name", "Desk"}, {"image", ""}}})},
                 {"products", products}};
    // Each key of extra replaces the whole key of the same name, so passing "children": null or a
    // new "words" object replaces it rather than merging; for example, {"is_g", false} turns the
    // grid flag off.
    for (auto it = extra.begin(); it != extra.end(); ++it) {
        data[it.key()] = it.value();
    }
    // The page sits under a top-level "data" key, which is the envelope the model reads.
    return RecordingPeer::Reply::json(Json{{"data", data}});
}

// Reads each product row's productId as an int, in list order; after three scrolls in the paging
// test this gives {1, 2, 5, 6}.
QList<int> ids(ProductListModel *model)
{
    QList<int> out;
    for (int i = 0; i < model->count(); ++i) {
        out << model->at(i).productId.toInt();
    }
    return out;
}
} // namespace

class TestSubCategory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QVERIFY makes a false result from setUp fail the test before its body runs.
    void init() { QVERIFY(m_f.setUp()); }
    void cleanup() { m_f.tearDown(); }

    // isGridLayout gets raw JSON text: true, the text "1" and the number 1 mean grid; false, "0",
    // 0, empty text and null do not.
    void layoutRule_data()
    {
        QTest::addColumn<QByteArray>("isG");
        QTest::addColumn<bool>("grid");
        QTest::newRow("true") << QByteArray("true") << true;
        QTest::newRow("\"1\"") << QByteArray(R"("1")") << true;
        QTest::newRow("1") << QByteArray("1") << true;
        QTest::newRow("false") << QByteArray("false") << false;
        QTest::newRow("\"0\"") << QByteArray(R"("0")") << false;
        QTest::newRow("0") << QByteArray("0") << false;
        QTest::newRow("empty text") << QByteArray(R"("")") << false;
        QTest::newRow("missing") << QByteArray("null") << false;
    }
    void layoutRule()
    {
        QFETCH(QByteArray, isG);
        // The parsed value is dereferenced, so every row must hold JSON that parses; isGridLayout
        // is static and needs no model or network.
        QTEST(SubCategoryModel::isGridLayout(*json::parse(isG)), "grid");
    }

    void firstPage()
    {
        m_f.peer->enqueue(page({1, 2}));
        SubCategoryModel vm;
        vm.setCatId(QStringLiteral("12"));
        vm.start();
        // loading is already true on return from start, before the event loop delivers the reply;
        // QTRY_VERIFY then spins the loop until it clears.
        QVERIFY(vm.loading());
        QTRY_VERIFY(!vm.loading());
        const auto request = m_f.peer->last();
        QCOMPARE(request.path, QStringLiteral("/sub_categories"));
        QCOMPARE(request.field(QStringLiteral("cat_id")), QStringLiteral("12"));
        // With no sort chosen, the first request asks for sort "date" and pageKey "1".
        QCOMPARE(request.field(QStringLiteral("sort")), QStringLiteral("date"));
        QCOMPARE(request.field(QStringLiteral("pageKey")), QStringLiteral("1"));
        QCOMPARE(request.field(QStringLiteral("user_code")), QStringLiteral("is_null"));
        QCOMPARE(vm.catName(), QStringLiteral("Lamps"));
        QVERIFY(vm.isGrid());
        QVERIFY(vm.showGallery());
        QCOMPARE(vm.children()->count(), 1);
        QCOMPARE(field(*vm.children(), 0, "categoryId").toString(), QStringLiteral("71"));
        QCOMPARE(field(*vm.children(), 0, "name").toString(), QStringLiteral("Desk"));
        QCOMPARE(ids(vm.products()), (QList<int>{1, 2}));
        const ValueRows &sorts = *vm.sortOptions();
        // There are five sort options in a fixed order; the fifth is "price", labelled from
        // words.sort_price ("Cheapest").
        QCOMPARE(sorts.count(), 5);
        QCOMPARE(field(sorts, 4, "value").toString(), QStringLiteral("price"));
        QCOMPARE(field(sorts, 4, "label").toString(), QStringLiteral("Cheapest"));
        // A word the shop left out reads as an empty label.
        QCOMPARE(field(sorts, 1, "value").toString(), QStringLiteral("popularity"));
        QCOMPARE(field(sorts, 1, "label").toString(), QString());

        // Opening a child category pushes a screen whose transition is Platform.
        vm.openChild(QStringLiteral("71"));
        QCOMPARE(Navigator::instance()->stack().last().transition, Navigator::Platform);
    }

    void galleryAndChildrenMayBeMissing()
    {
        // The gallary is an empty array, is_g is a JSON boolean and children is null; these give
        // no gallery, zero child rows and list layout. This test also calls start without
        // setCatId.
        m_f.peer->enqueue(page({1}, Json{{"gallary", Json::array()}, {"is_g", false}, {"children", nullptr}}));
        SubCategoryModel vm;
        vm.start();
        QTRY_VERIFY(!vm.loading());
        QVERIFY(!vm.showGallery());
        QCOMPARE(vm.children()->count(), 0);
        QVERIFY(!vm.isGrid());
    }

    void threeScrollsAskForPagesTwoThreeFour()
    {
        m_f.peer->enqueue(page({1, 2}));
        // Page 2 is empty, yet the next scrolls still ask for pages 3 and 4, so for this model an
        // empty page does not end the listing.
        m_f.peer->enqueue(page({}));
        m_f.peer->enqueue(page({5}));
        m_f.peer->enqueue(page({6}));
        SubCategoryModel vm;
        vm.start();
        QTRY_VERIFY(!vm.loading());
        // Each reachedEnd asks for the previous pageKey plus one and sets loadingMore until the
        // reply lands.
        for (int expected : {2, 3, 4}) {
            vm.reachedEnd();
            QVERIFY(vm.loadingMore());
            QTRY_VERIFY(!vm.loadingMore());
            QCOMPARE(m_f.peer->last().field(QStringLiteral("pageKey")), QString::number(expected));
        }
        // Later pages are appended in arrival order, and the empty page adds nothing.
        QCOMPARE(ids(vm.products()), (QList<int>{1, 2, 5, 6}));
    }

    // Each page repeats the words and the sub-categories: the header and an open sort sheet
    // keep their items unless a page brings others.
    void laterPagesKeepTheHeaderRows()
    {
        m_f.peer->enqueue(page({1}));
        m_f.peer->enqueue(page({2}));
        m_f.peer->enqueue(page({3}, Json{{"children", Json::array({"stray", {{"id", 72}, {"name", 5}}, {{"id", 71}}})},
                                        {"words", {{"sort_price", "Lowest price"}}}}));
        SubCategoryModel vm;
        vm.start();
        QTRY_VERIFY(!vm.loading());
        // The spies are attached after the first page, so they count only resets caused by later
        // pages.
        QSignalSpy childrenReset(vm.children(), &QAbstractItemModel::modelReset);
        QSignalSpy sortsReset(vm.sortOptions(), &QAbstractItemModel::modelReset);
        vm.reachedEnd();
        QTRY_COMPARE(ids(vm.products()), (QList<int>{1, 2}));
        // Page 2 repeats the same children and words, and no reset fires on either model.
        QCOMPARE(childrenReset.size(), 0);
        QCOMPARE(sortsReset.size(), 0);

        vm.reachedEnd();
        QTRY_COMPARE(ids(vm.products()), (QList<int>{1, 2, 3}));
        // Page 3 brings different rows, so each model resets once. Of its three children, the bare
        // string "stray" is dropped, 72 keeps a numeric name that reads as "5", and 71 has no name
        // and reads empty.
        QCOMPARE(childrenReset.size(), 1);
        QCOMPARE(sortsReset.size(), 1);
        QCOMPARE(vm.children()->count(), 2);
        QCOMPARE(field(*vm.children(), 0, "categoryId").toString(), QStringLiteral("72"));
        QCOMPARE(field(*vm.children(), 0, "name").toString(), QStringLiteral("5"));
        QCOMPARE(field(*vm.children(), 1, "name").toString(), QString());
        // The new words object replaces the old one entirely: sort_price now reads "Lowest price",
        // and sort_date, which is absent, leaves the first label empty.
        QCOMPARE(field(*vm.sortOptions(), 4, "label").toString(), QStringLiteral("Lowest price"));
        QCOMPARE(field(*vm.sortOptions(), 0, "label").toString(), QString());
    }

    void noSecondRequestWhileAPageIsOnItsWay()
    {
        m_f.peer->enqueue(page({1}));
        // Page 2 is held back by after(150), so the two extra reachedEnd calls arrive while it is
        // still pending.
        m_f.peer->enqueue(page({2}).after(150));
        SubCategoryModel vm;
        vm.start();
        QTRY_VERIFY(!vm.loading());
        vm.reachedEnd();
        vm.reachedEnd();
        vm.reachedEnd();
        QTRY_VERIFY(!vm.loadingMore());
        // settle gives any extra request time to go out before the count; there must be exactly
        // two requests and page 2.
        m_f.settle();
        QCOMPARE(m_f.peer->requests().size(), 2);
        QCOMPARE(vm.page(), 2);
        QCOMPARE(ids(vm.products()), (QList<int>{1, 2}));
    }

    void resortStartsFromPageOne()
    {
        m_f.peer->enqueue(page({1, 2}));
        m_f.peer->enqueue(page({3, 4}));
        m_f.peer->enqueue(page({9, 8}));
        SubCategoryModel vm;
        vm.start();
        QTRY_VERIFY(!vm.loading());
        vm.reachedEnd();
        QTRY_VERIFY(!vm.loadingMore());
        // A new sort starts over from page 1 and sets loading, not loadingMore.
        vm.chooseSort(QStringLiteral("price"));
        QVERIFY(vm.loading());
        QTRY_VERIFY(!vm.loading());
        QCOMPARE(m_f.peer->last().field(QStringLiteral("sort")), QStringLiteral("price"));
        QCOMPARE(m_f.peer->last().field(QStringLiteral("pageKey")), QStringLiteral("1"));
        // The resorted first page replaces the list instead of being appended to it.
        QCOMPARE(ids(vm.products()), (QList<int>{9, 8}));
        QCOMPARE(vm.page(), 1);

        // Choosing the current sort again and choosing the unknown value "cheapest-first" send
        // nothing: the count stays at three.
        vm.chooseSort(QStringLiteral("price")); // already the order
        vm.chooseSort(QStringLiteral("cheapest-first"));
        m_f.settle();
        QCOMPARE(m_f.peer->requests().size(), 3);
    }

    void aPageOfTheOldOrderIsDropped()
    {
        m_f.peer->enqueue(page({1}));
        // The replies are handed out in request order; waitForRequests(2) makes sure the page-2
        // request took the delayed reply before chooseSort asks for page 1.
        m_f.peer->enqueue(page({2}).after(200)); // page 2, old order: arrives last
        m_f.peer->enqueue(page({7}));            // page 1, new order
        SubCategoryModel vm;
        vm.start();
        QTRY_VERIFY(!vm.loading());
        vm.reachedEnd();
        QVERIFY(m_f.peer->waitForRequests(2));
        vm.chooseSort(QStringLiteral("rating"));
        QTRY_VERIFY(!vm.loading());
        // repliesEnded waits for the late page-2 answer. The list stays {7} and loadingMore is
        // false, so that answer was discarded.
        QVERIFY(m_f.repliesEnded());
        QCOMPARE(ids(vm.products()), QList<int>{7});
        QVERIFY(!vm.loadingMore());
    }

    void failures_data()
    {
        QTest::addColumn<int>("status"); // 0: the connection is reset
        // The fake reachability flag is set after the first page; with status 200 and offline,
        // error_internet is shown even though a page came back.
        QTest::addColumn<bool>("online");
        QTest::addColumn<QString>("shown");
        QTest::newRow("refused") << 500 << true << CatalogFixture::w("site_error");
        QTest::newRow("offline after the answer") << 200 << false << CatalogFixture::w("error_internet");
        QTest::newRow("no answer") << 0 << true << CatalogFixture::w("error_internet");
    }
    // A later page that fails gives up its spinner and is asked for again on the next reach.
    void failures()
    {
        QFETCH(int, status);
        QFETCH(bool, online);
        QFETCH(QString, shown);
        m_f.peer->enqueue(page({1}));
        SubCategoryModel vm;
        vm.start();
        QTRY_VERIFY(!vm.loading());
        m_f.fakes.reachability->reachable = online;
        // A reset is answered on every try: the client may try a dropped request once more.
        if (status) {
            // A 200 status queues a real page 2, which the offline check must still reject; any
            // other status queues an empty object with that status.
            m_f.peer->enqueue(status == 200 ? page({2}) : RecordingPeer::Reply::json(QByteArrayLiteral("{}"), status));
        } else {
            m_f.peer->route(QStringLiteral("/sub_categories"), RecordingPeer::Reply::reset());
        }
        vm.reachedEnd();
        QTRY_COMPARE(m_f.errors(), QStringList{shown});
        m_f.settle();
        QVERIFY(!vm.loadingMore());
        // A failed later page does not mark the screen failed: page stays 1 and the list keeps its
        // single product.
        QVERIFY(!vm.failed());
        QCOMPARE(vm.page(), 1);
        QCOMPARE(ids(vm.products()), QList<int>{1});

        m_f.fakes.reachability->reachable = true;
        // The route answers the retry, and the next reachedEnd asks for pageKey 2 again.
        m_f.peer->route(QStringLiteral("/sub_categories"), page({2}));
        vm.reachedEnd();
        QTRY_COMPARE(ids(vm.products()), (QList<int>{1, 2}));
        QCOMPARE(m_f.peer->last().field(QStringLiteral("pageKey")), QStringLiteral("2"));
    }

    void firstPageFailureKeepsTheSkeleton()
    {
        m_f.peer->route(QStringLiteral("/sub_categories"), RecordingPeer::Reply::reset());
        SubCategoryModel vm;
        vm.start();
        QTRY_COMPARE(m_f.errors(), QStringList{m_f.w("error_internet")});
        // A failed first page keeps loading true and sets failed; reachedEnd then sends no
        // request.
        QVERIFY(vm.loading());
        QVERIFY(vm.failed());
        const auto asked = m_f.peer->requests().size();
        vm.reachedEnd();
        m_f.settle();
        QCOMPARE(m_f.peer->requests().size(), asked);

        // The retry button asks for the first page again.
        m_f.peer->route(QStringLiteral("/sub_categories"), page({1}));
        vm.retry();
        QTRY_VERIFY(!vm.loading());
        QVERIFY(!vm.failed());
        QCOMPARE(ids(vm.products()), QList<int>{1});
        QCOMPARE(m_f.peer->last().field(QStringLiteral("pageKey")), QStringLiteral("1"));
    }

    void firstPageOfTheWrongShape()
    {
        // "data" is an array instead of an object; this counts as a failed first page and loading
        // stays true.
        m_f.peer->route(QStringLiteral("/sub_categories"), RecordingPeer::Reply::json(Json{{"data", Json::array()}}));
        SubCategoryModel vm;
        vm.start();
        QTRY_VERIFY(vm.failed());
        QVERIFY(vm.loading());
    }

    void closedWhileLoading()
    {
        m_f.peer->enqueue(page({1}).after(100));
        // The reply is held back by after(100), so the model is deleted with its request still
        // pending; QPointer only tracks the deletion.
        QPointer<SubCategoryModel> vm = new SubCategoryModel;
        vm->start();
        QVERIFY(m_f.peer->waitForRequests(1));
        delete vm;
        // repliesEnded waits until the late answer has arrived; no snack is recorded, so it
        // reached no error path.
        QVERIFY(m_f.repliesEnded());
        QVERIFY(Snack::instance()->history().isEmpty());
    }

private:
    CatalogFixture m_f;
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TestSubCategory)
#include "tst_subcategory.moc"
