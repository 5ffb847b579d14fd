#include "catalog_fixture.h"
#include "controllers/categories_controller.h"
#include "core/navigator.h"
#include "screens/category_screen/categories_screen_model.h"
#include "services/startup_store.h"

#include <QPointer>

namespace {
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
    return Json::array({Json{{"id", 9}, {"name", "Old"}, {"quantity", 1}, {"children", Json::array()}}});
}
}

class TestCategories : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { QVERIFY(m_f.setUp()); }
    void cleanup() { m_f.tearDown(); }

    void blocksAndTiles()
    {
        m_f.answer(QStringLiteral("/categories"), *json::parse(kTree));
        CategoriesScreenModel vm;
        vm.setCategories(&m_f.root->categories());
        QVERIFY(vm.loading());
        vm.start();
        QTRY_VERIFY(!vm.loading());
        const QVariantList blocks = vm.blocks();
        QCOMPARE(blocks.size(), 3);

        const QVariantMap kitchen = blocks[0].toMap();
        QVERIFY(kitchen[QStringLiteral("viewAll")].toBool());
        const QVariantList tiles = kitchen[QStringLiteral("tiles")].toList();
        QCOMPARE(tiles.size(), 2);
        QCOMPARE(tiles[0].toMap()[QStringLiteral("id")].toString(), QStringLiteral("31"));
        QCOMPARE(tiles[0].toMap()[QStringLiteral("image")].toString(), QString());
        QCOMPARE(tiles[0].toMap()[QStringLiteral("count")].toString(), QStringLiteral("+ 0 w:item"));

        // Without children: one tile for the category itself and no view-all link.
        for (int i : {1, 2}) {
            const QVariantMap leaf = blocks[i].toMap();
            QVERIFY(!leaf[QStringLiteral("viewAll")].toBool());
            const QVariantList own = leaf[QStringLiteral("tiles")].toList();
            QCOMPARE(own.size(), 1);
            QCOMPARE(own[0].toMap()[QStringLiteral("id")].toString(), leaf[QStringLiteral("id")].toString());
        }

        vm.openCategory(QStringLiteral("31"));
        QCOMPARE(Navigator::instance()->stack().last().screen, Screen::SubCategory);
        QCOMPARE(Navigator::instance()->stack().last().args[QStringLiteral("id")].toString(), QStringLiteral("31"));
    }

    void loadedOncePerRun()
    {
        m_f.answer(QStringLiteral("/categories"), *json::parse(kTree));
        {
            CategoriesScreenModel first;
            first.setCategories(&m_f.root->categories());
            first.start();
            first.start(); // shown twice while the first load is on its way
            QTRY_VERIFY(!first.loading());
        }
        CategoriesScreenModel again;
        again.setCategories(&m_f.root->categories());
        again.start();
        m_f.settle();
        QCOMPARE(m_f.peer->requests().size(), 1);
        QCOMPARE(again.blocks().size(), 3);
    }

    void failuresAreTriedAgainOnTheNextVisit_data()
    {
        CatalogFixture::addFailureRows("site_error");
    }
    void failuresAreTriedAgainOnTheNextVisit()
    {
        QFETCH(int, status);
        QFETCH(bool, online);
        QFETCH(QString, shown);
        m_f.fakes.reachability->reachable = online;
        m_f.fail(QStringLiteral("/categories"), status);
        CategoriesScreenModel vm;
        vm.setCategories(&m_f.root->categories());
        vm.start();
        QTRY_COMPARE(m_f.errors(), QStringList{shown});
        QVERIFY(vm.loading());
        QVERIFY(vm.failed());

        m_f.fakes.reachability->reachable = true;
        m_f.answer(QStringLiteral("/categories"), *json::parse(kTree));
        CategoriesScreenModel next;
        next.setCategories(&m_f.root->categories());
        next.start();
        QTRY_VERIFY(!next.loading());
        QCOMPARE(next.blocks().size(), 3);
        QVERIFY(!next.failed());
    }

    // A tree of the wrong shape shows no message, but the tab must not wait for ever.
    void wrongShapeOffersARetry()
    {
        m_f.answer(QStringLiteral("/categories"), Json{{"not", "a tree"}});
        CategoriesScreenModel vm;
        vm.setCategories(&m_f.root->categories());
        vm.start();
        QTRY_VERIFY(vm.failed());
        QVERIFY(vm.loading());

        m_f.answer(QStringLiteral("/categories"), *json::parse(kTree));
        vm.retry();
        QVERIFY(!vm.failed());
        QTRY_VERIFY(!vm.loading());
        QCOMPARE(vm.blocks().size(), 3);
    }

    void closedWhileLoading()
    {
        m_f.peer->route(QStringLiteral("/categories"),
                        RecordingPeer::Reply::json(Json{{"data", *json::parse(kTree)}}).after(100));
        QPointer<CategoriesScreenModel> vm = new CategoriesScreenModel;
        vm->setCategories(&m_f.root->categories());
        vm->start();
        QVERIFY(m_f.peer->waitForRequests(1));
        delete vm;
        // The tree belongs to the controller: the next visit shows it without asking again.
        QTRY_VERIFY(!m_f.root->categories().loading());
        CategoriesScreenModel next;
        next.setCategories(&m_f.root->categories());
        next.start();
        QCOMPARE(next.blocks().size(), 3);
        QCOMPARE(m_f.peer->requests().size(), 1);
    }

    // The tree kept by the last run shows before the shop answers; the shop's own then takes
    // its place, on screen and on disk.
    void treeKeptFromTheLastRunThenTheShopsOwn()
    {
        QVERIFY(StartupStore::save(StartupStore::Categories, keptTree()));
        m_f.peer->route(QStringLiteral("/categories"), RecordingPeer::Reply::json(Json{{"data", *json::parse(kTree)}}).after(300));
        CategoriesScreenModel vm;
        vm.setCategories(&m_f.root->categories());
        vm.start();
        QVERIFY(!vm.loading());
        QCOMPARE(vm.blocks().size(), 1);
        QCOMPARE(vm.blocks()[0].toMap()[QStringLiteral("name")].toString(), QStringLiteral("Old"));
        QVERIFY(vm.busy());
        QTRY_COMPARE(vm.blocks().size(), 3);
        QVERIFY(!vm.offline() && !vm.busy());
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
        QVERIFY(StartupStore::save(StartupStore::Categories, keptTree()));
        m_f.fakes.reachability->reachable = online;
        m_f.fail(QStringLiteral("/categories"), status);
        CategoriesScreenModel vm;
        vm.setCategories(&m_f.root->categories());
        vm.start();
        QTRY_VERIFY(vm.offline());
        QVERIFY(!vm.loading() && !vm.failed());
        QCOMPARE(vm.blocks().size(), 1);
        // The notice says it: no error over the tree.
        QVERIFY(m_f.errors().isEmpty());

        m_f.fakes.reachability->reachable = true;
        m_f.answer(QStringLiteral("/categories"), *json::parse(kTree));
        vm.retry();
        QTRY_VERIFY(!vm.offline());
        QCOMPARE(vm.blocks().size(), 3);
    }

private:
    CatalogFixture m_f;
};

QTEST_GUILESS_MAIN(TestCategories)
#include "tst_categories.moc"
