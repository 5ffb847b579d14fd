/*
 * Tests the categories screen model against the categories controller held by the fixture's root.
 * In each test the fixture answers or fails /categories, the model is bound with setCategories and
 * started, and the blocks and tiles it exposes are read back as item rows. The tests cover reading
 * the tree from JSON of any shape, loading once per run while failures stay retryable, and a model
 * deleted mid-request. They also cover the tree StartupStore kept on disk showing before the shop
 * answers, and the offline notice that replaces the error when a kept tree exists. init and
 * cleanup give every test a fresh fixture.
 */
#include "catalog_fixture.h"
#include "model_rows.h"
#include "controllers/categories_controller.h"
#include "core/navigator.h"
#include "screens/category_screen/categories_screen_model.h"
#include "services/startup_store.h"

#include <QPointer>

namespace {
// Three categories and one stray string. Kitchen has two children: Cups has an empty image and its
// quantity as the text "0". Garden has an empty children list, and Odd has children given as a
// string. The stray entry drops out, so the screen shows three blocks, with Garden and Odd both
// read as leaves.
const char *kTree = R"json([
    {"id": 3, "name": "Kitchen", "image": "img/k.png", "quantity": 12, "children": [
        {"id": 31, "name": "Cups", "image": "", "quantity": "0"},
        {"id": 32, "name": "Pots", "image": "img/p.png", "quantity": 5}]},
    {"id": 4, "name": "Garden", "image": "", "quantity": 0, "children": []},
    {"id": 5, "name": "Odd", "quantity": 1, "children": "none"},
    "not a category"])json";

// The tree as the last run kept it.
Json keptTree()
{
    // A single leaf whose id and name match nothing in kTree, so a block named Old can only have
    // come from the kept copy.
    return Json::array({Json{{"id", 9}, {"name", "Old"}, {"quantity", 1}, {"children", Json::array()}}});
}

// A block row carries its tiles as a pointer to a nested ValueRows in its "tiles" role, and this
// unwraps it. The reference lives only as long as the block model keeps that nested object, so
// callers use it at once.
ValueRows &tilesOf(const ValueRows &blocks, int row)
{
    return *field(blocks, row, "tiles").value<ValueRows *>();
}

// Each block as "id name link [tile; tile]", each tile as "id/name/image/count".
QStringList shown(const ValueRows &blocks)
{
    // Gives one line per block, as in the "no fields" row below: "  - [///+  w:item]". That row
    // has an empty id, an empty name, no link, and one tile whose id, name and image are empty,
    // with only the count text filled.
    QStringList out;
    for (int row = 0; row < blocks.count(); ++row) {
        const ValueRows &tiles = tilesOf(blocks, row);
        QStringList texts;
        for (int t = 0; t < tiles.count(); ++t) {
            QStringList parts;
            // The role order fixes the slash layout the data rows expect. An empty role still
            // leaves its slash, so missing fields show as slashes side by side.
            for (const QByteArray role : {"categoryId", "name", "image", "countText"}) {
                parts << field(tiles, t, role).toString();
            }
            texts << parts.join(QLatin1Char('/'));
        }
        out << QStringLiteral("%1 %2 %3 [%4]")
                   .arg(field(blocks, row, "categoryId").toString(), field(blocks, row, "name").toString(),
                        field(blocks, row, "viewAll").toBool() ? QStringLiteral("all") : QStringLiteral("-"),
                        texts.join(QStringLiteral("; ")));
    }
    return out;
}
}

class TestCategories : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The routes, fake reachability and stores used below exist only after setUp succeeds; QVERIFY
    // ends the test if it does not.
    void init() { QVERIFY(m_f.setUp()); }
    void cleanup() { m_f.tearDown(); }

    void blocksAndTiles()
    {
        // The answer is registered before start, so the first request the model makes receives the
        // tree.
        m_f.answer(QStringLiteral("/categories"), *json::parse(kTree));
        CategoriesScreenModel vm;
        vm.setCategories(&m_f.root->categories());
        // A freshly bound model already reports loading before start, since nothing has been shown
        // yet.
        QVERIFY(vm.loading());
        vm.start();
        // QTRY_VERIFY runs the event loop until the reply has been read, up to its default
        // timeout.
        QTRY_VERIFY(!vm.loading());
        const ValueRows &blocks = *vm.blocks();
        // Three, not four: the trailing string in kTree is no category.
        QCOMPARE(blocks.count(), 3);

        QVERIFY(field(blocks, 0, "viewAll").toBool());
        const ValueRows &tiles = tilesOf(blocks, 0);
        QCOMPARE(tiles.count(), 2);
        QCOMPARE(field(tiles, 0, "categoryId").toString(), QStringLiteral("31"));
        QCOMPARE(field(tiles, 0, "image").toString(), QString());
        // Cups' quantity, given as the string "0", still reaches the count text unchanged.
        QCOMPARE(field(tiles, 0, "countText").toString(), QStringLiteral("+ 0 w:item"));

        // Without children: one tile for the category itself and no view-all link.
        for (int i : {1, 2}) {
            QVERIFY(!field(blocks, i, "viewAll").toBool());
            const ValueRows &own = tilesOf(blocks, i);
            QCOMPARE(own.count(), 1);
            QCOMPARE(field(own, 0, "categoryId").toString(), field(blocks, i, "categoryId").toString());
        }

        // Opening a tile pushes the sub-category screen with the tile's id as its "id" argument.
        vm.openCategory(QStringLiteral("31"));
        QCOMPARE(Navigator::instance()->stack().last().screen, Screen::SubCategory);
        QCOMPARE(Navigator::instance()->stack().last().args[QStringLiteral("id")].toString(), QStringLiteral("31"));
    }

    // Every field reads as text however the shop wrote it; entries that are no category drop
    // out and the rest keep the shop's order, in both levels.
    void blocksReadFromAnyShape_data()
    {
        // tree holds raw JSON bytes; blocks holds the lines shown() is expected to produce.
        QTest::addColumn<QByteArray>("tree");
        QTest::addColumn<QStringList>("blocks");
        // Values of other kinds are turned to text: id {"n": 1} and [31] and name null read as
        // empty, name 7 as "7", and image false as "false". The quantity "many" passes into the
        // count text as it is.
        QTest::newRow("fields of other kinds") << QByteArray(R"([{"id": {"n": 1}, "name": 7, "quantity": true,
            "children": [{"id": [31], "name": null, "image": false, "quantity": "many"}]}])")
                                               << QStringList{QStringLiteral(" 7 all [//false/+ many w:item]")};
        // An empty object is still a category, and with no children it becomes a leaf whose one
        // tile is all empty text.
        QTest::newRow("no fields") << QByteArray(R"([{}])") << QStringList{QStringLiteral("  - [///+  w:item]")};
        // The top-level 3 and "y" and the children "x", null and [] drop. Children 12, 11 and 13
        // keep that order, unsorted, and id 2 without children becomes a leaf whose tile repeats
        // its own id.
        QTest::newRow("order kept, strays dropped")
            << QByteArray(R"([3, {"id": 1, "children": [{"id": 12}, "x", null, {"id": 11}, [], {"id": 13}]},
                           "y", {"id": 2}])")
            << QStringList{QStringLiteral("1  all [12///+  w:item; 11///+  w:item; 13///+  w:item]"),
                           QStringLiteral("2  - [2///+  w:item]")};
        // Children that are no categories leave the category a leaf.
        QTest::newRow("no child a category") << QByteArray(R"([{"id": 4, "name": "Garden", "children": [1, "a"]}])")
                                             << QStringList{QStringLiteral("4 Garden - [4/Garden//+  w:item]")};
        // A top-level object instead of an array yields no blocks at all.
        QTest::newRow("not a list") << QByteArray(R"({"id": 1})") << QStringList{};
    }
    void blocksReadFromAnyShape()
    {
        QFETCH(QByteArray, tree);
        // The model is bound before the controller is fed, so this checks that the model follows
        // later changes of the controller. No request is made.
        CategoriesScreenModel vm;
        vm.setCategories(&m_f.root->categories());
        m_f.root->categories().setCategories(*json::parse(tree));
        // QTEST compares with the "blocks" column of the current data row.
        QTEST(shown(*vm.blocks()), "blocks");
    }

    void loadedOncePerRun()
    {
        m_f.answer(QStringLiteral("/categories"), *json::parse(kTree));
        {
            CategoriesScreenModel first;
            first.setCategories(&m_f.root->categories());
            first.start();
            // The second start while the request is still pending must not send another one.
            first.start(); // shown twice while the first load is on its way
            QTRY_VERIFY(!first.loading());
        }
        // The first model is gone by now. The controller still holds the tree, so the new model
        // shows it from memory.
        CategoriesScreenModel again;
        again.setCategories(&m_f.root->categories());
        again.start();
        // settle lets any late request arrive before counting: one request over both models.
        m_f.settle();
        QCOMPARE(m_f.peer->requests().size(), 1);
        QCOMPARE(again.blocks()->count(), 3);
    }

    void failuresAreTriedAgainOnTheNextVisit_data()
    {
        // Rows come from the fixture, each giving the status, online flag and expected error text
        // that the QFETCH calls below read.
        CatalogFixture::addFailureRows("site_error");
    }
    void failuresAreTriedAgainOnTheNextVisit()
    {
        QFETCH(int, status);
        QFETCH(bool, online);
        QFETCH(QString, shown);
        // Reachability is set before the request fails, since the message shown depends on it.
        m_f.fakes.reachability->reachable = online;
        m_f.fail(QStringLiteral("/categories"), status);
        CategoriesScreenModel vm;
        vm.setCategories(&m_f.root->categories());
        vm.start();
        QTRY_COMPARE(m_f.errors(), QStringList{shown});
        // With nothing kept, a failure leaves the model loading and marked failed.
        QVERIFY(vm.loading());
        QVERIFY(vm.failed());

        // With reachability back and a working route, a new model must ask again: a failure is
        // never kept as the run's result.
        m_f.fakes.reachability->reachable = true;
        m_f.answer(QStringLiteral("/categories"), *json::parse(kTree));
        CategoriesScreenModel next;
        next.setCategories(&m_f.root->categories());
        next.start();
        QTRY_VERIFY(!next.loading());
        QCOMPARE(next.blocks()->count(), 3);
        QVERIFY(!next.failed());
    }

    // A tree of the wrong shape shows no message, but the tab must not wait for ever.
    void wrongShapeOffersARetry()
    {
        // A successful reply whose data is an object, not a list of categories.
        m_f.answer(QStringLiteral("/categories"), Json{{"not", "a tree"}});
        CategoriesScreenModel vm;
        vm.setCategories(&m_f.root->categories());
        vm.start();
        // The wrong shape sets failed even though no error message is shown.
        QTRY_VERIFY(vm.failed());
        QVERIFY(vm.loading());

        m_f.answer(QStringLiteral("/categories"), *json::parse(kTree));
        vm.retry();
        // retry clears failed at once, before the new reply arrives.
        QVERIFY(!vm.failed());
        QTRY_VERIFY(!vm.loading());
        QCOMPARE(vm.blocks()->count(), 3);
    }

    void closedWhileLoading()
    {
        // The reply is delayed by 100 ms so the model can be deleted while the request is pending.
        m_f.peer->route(QStringLiteral("/categories"),
                        RecordingPeer::Reply::json(Json{{"data", *json::parse(kTree)}}).after(100));
        // QPointer turns null when the object is deleted, so the raw delete below leaves no
        // dangling pointer behind.
        QPointer<CategoriesScreenModel> vm = new CategoriesScreenModel;
        vm->setCategories(&m_f.root->categories());
        vm->start();
        // The request must have gone out before the model is deleted.
        QVERIFY(m_f.peer->waitForRequests(1));
        delete vm;
        // The tree belongs to the controller: the next visit shows it without asking again.
        QTRY_VERIFY(!m_f.root->categories().loading());
        CategoriesScreenModel next;
        next.setCategories(&m_f.root->categories());
        next.start();
        QCOMPARE(next.blocks()->count(), 3);
        // Still one request: the reply reached the controller after its model was gone.
        QCOMPARE(m_f.peer->requests().size(), 1);
    }

    // The tree kept by the last run shows before the shop answers; the shop's own then takes
    // its place, on screen and on disk.
    void treeKeptFromTheLastRunThenTheShopsOwn()
    {
        // The kept tree has to be on disk before start for the model to find it.
        QVERIFY(StartupStore::save(StartupStore::Categories, keptTree()));
        // The 300 ms delay leaves a window in which only the kept tree is on screen.
        m_f.peer->route(QStringLiteral("/categories"), RecordingPeer::Reply::json(Json{{"data", *json::parse(kTree)}}).after(300));
        CategoriesScreenModel vm;
        vm.setCategories(&m_f.root->categories());
        vm.start();
        // Kept data ends loading at once, while busy reports the refresh still pending.
        QVERIFY(!vm.loading());
        QCOMPARE(vm.blocks()->count(), 1);
        QCOMPARE(field(*vm.blocks(), 0, "name").toString(), QStringLiteral("Old"));
        QVERIFY(vm.busy());
        QTRY_COMPARE(vm.blocks()->count(), 3);
        QVERIFY(!vm.offline() && !vm.busy());
        // The answer replaces the kept copy, so the next run starts from kTree.
        QVERIFY(StartupStore::load(StartupStore::Categories) == *json::parse(kTree));
    }

    void keptTreeStaysWhenTheShopCannotBeReached_data()
    {
        CatalogFixture::addFailureRows("site_error");
    }
    void keptTreeStaysWhenTheShopCannotBeReached()
    {
        QFETCH(int, status);
        QFETCH(bool, online);
        // With a kept tree, a failed refresh sets offline instead of failed and leaves loading
        // off, so the one Old block stays on screen.
        QVERIFY(StartupStore::save(StartupStore::Categories, keptTree()));
        m_f.fakes.reachability->reachable = online;
        m_f.fail(QStringLiteral("/categories"), status);
        CategoriesScreenModel vm;
        vm.setCategories(&m_f.root->categories());
        vm.start();
        QTRY_VERIFY(vm.offline());
        QVERIFY(!vm.loading() && !vm.failed());
        QCOMPARE(vm.blocks()->count(), 1);
        // The notice says it: no error over the tree.
        QVERIFY(m_f.errors().isEmpty());

        m_f.fakes.reachability->reachable = true;
        m_f.answer(QStringLiteral("/categories"), *json::parse(kTree));
        // retry refreshes the same model; the answer clears offline and replaces the kept block
        // with kTree's three.
        vm.retry();
        QTRY_VERIFY(!vm.offline());
        QCOMPARE(vm.blocks()->count(), 3);
    }

private:
    // Rebuilt for each test by init and cleanup; its root owns the controllers the models bind to.
    CatalogFixture m_f;
};

// The tests need only an event loop, so no GUI application is created.
QTEST_GUILESS_MAIN(TestCategories)
#include "tst_categories.moc"
