/*
 * Checks ProductRowsModel, which lays a ProductListModel out as rows of one or two cards, and the
 * listing view that shows those rows. The model tests build a list, attach the rows model with
 * setPerRow and setSource under QAbstractItemModelTester, then compare row counts, the ids each
 * row hands out through FirstRole, SecondRole and PairRole, and the signals a change to the list
 * causes. The scrolling test loads the listing into a window on an engine attached to the root
 * that initTestCase set up with fakes and a startup fixture, then checks every card left in view.
 */
#include "core/app_entry.h"
#include "fakes.h"
#include "fixtures.h"
#include "models/product_rows_model.h"
#include "root/app_root.h"

#include <QAbstractItemModelTester>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

// Products as rows of a grid: the rows a page of products fills and adds, with the model's
// signals checked by Qt's model tester throughout; and the listing built on them, whose rows
// are handed new products as they scroll.
class TestProductRows : public QObject
{
    Q_OBJECT

    static Json products(int first, int count)
    {
        // Each product's id equals its place in the list, so row and position checks can compare
        // ids with places directly; starting at first lets a second page continue the numbering.
        Json out = Json::array();
        for (int i = first; i < first + count; ++i) {
            out.push_back(Json{{"id", i}, {"title", "Product " + std::to_string(i)}, {"sell_price", "1,000"}});
        }
        return out;
    }

    static void collect(QQuickItem *from, const char *type, QList<QQuickItem *> &out)
    {
        // Matches by prefix of the class name, since a QML type's meta-object class name can carry
        // a generated suffix.
        if (QString::fromLatin1(from->metaObject()->className()).startsWith(QLatin1String(type))) {
            out << from;
        }
        for (QQuickItem *child : from->childItems()) {
            collect(child, type, out);
        }
    }
    static int idOf(const QObject *holder)
    {
        // Reads the product the delegate itself holds through its product property, not through
        // the model, so a delegate left with an old product shows up here.
        return holder->property("product").value<ProductCardInfo>().productId.toInt();
    }

    static int idOf(const ProductRowsModel &rows, int row, ProductRowsModel::Role role)
    {
        return rows.data(rows.index(row), role).value<ProductCardInfo>().productId.toInt();
    }

    // The products a row hands its delegate.
    static QList<int> idsOfRow(const ProductRowsModel &rows, int row)
    {
        // A row out of range gives an empty list; this is what lets rowsOfAPage ask for row -1
        // when there are no products.
        if (row < 0 || row >= rows.rowCount()) {
            return {};
        }
        QList<int> ids{idOf(rows, row, ProductRowsModel::FirstRole)};
        // SecondRole is read only when PairRole says the row holds two cards; a last row with one
        // card reports no pair.
        if (rows.data(rows.index(row), ProductRowsModel::PairRole).toBool()) {
            ids << idOf(rows, row, ProductRowsModel::SecondRole);
        }
        return ids;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The fakes and the cleared state come before the root is made, and the startup fixture is
        // applied once to that root for every test in the class.
        Fakes::install();
        resetAppState();
        m_root = std::make_unique<AppRoot>();
        applyStartupFixture(*m_root, loadFixture(QStringLiteral("startup_full_en.json")));
        orvanta::loadFonts();
    }

    void rowsOfAPage_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("perRow");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QList<int>>("lastRow");
        QTest::newRow("none") << 0 << 2 << 0 << QList<int>{};
        QTest::newRow("even") << 6 << 2 << 3 << QList<int>{4, 5};
        // Row count is products divided by perRow, rounded up: 5 cards at two a row give 3 rows,
        // and the last holds only product 4.
        QTest::newRow("odd: the last row has one") << 5 << 2 << 3 << QList<int>{4};
        QTest::newRow("one a row") << 3 << 1 << 3 << QList<int>{2};
    }
    void rowsOfAPage()
    {
        QFETCH(int, count);
        QFETCH(int, perRow);
        QFETCH(int, rows);
        QFETCH(QList<int>, lastRow);
        ProductListModel list;
        list.replace(products(0, count));
        ProductRowsModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setPerRow(perRow);
        model.setSource(&list);
        QCOMPARE(model.rowCount(), rows);
        QCOMPARE(idsOfRow(model, rows - 1), lastRow);
        // Every product must be found in the row that rowOf names for it, so rowOf and the row
        // roles agree.
        for (int product = 0; product < count; ++product) {
            QVERIFY(idsOfRow(model, model.rowOf(product)).contains(product));
        }
    }

    // The next page fills the last row, then adds rows; the rows before it are not touched.
    void aNextPageKeepsTheRowsShown_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("added");
        QTest::addColumn<int>("changedRow");
        QTest::addColumn<int>("insertedRows");
        // At two a row, 4 cards fill 2 rows, so 3 more insert rows 2 and 3 and change none; 5
        // cards leave row 2 half full, so 3 more change row 2 and insert row 3; 1 more only fills
        // row 2.
        QTest::newRow("last row full") << 4 << 3 << -1 << 2;
        QTest::newRow("last row had room") << 5 << 3 << 2 << 1;
        QTest::newRow("one fills the last row") << 5 << 1 << 2 << 0;
    }
    void aNextPageKeepsTheRowsShown()
    {
        QFETCH(int, before);
        QFETCH(int, added);
        QFETCH(int, changedRow);
        QFETCH(int, insertedRows);
        ProductListModel list;
        list.replace(products(0, before));
        ProductRowsModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setPerRow(2);
        model.setSource(&list);
        // The spies start after setSource, so they count only what the append causes; any reset
        // would mean the rows already shown were rebuilt.
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);

        list.append(products(before, added));

        QCOMPARE(reset.size(), 0);
        QCOMPARE(changed.size(), changedRow < 0 ? 0 : 1);
        if (changedRow >= 0) {
            // The first argument of dataChanged is the top-left index, whose row must be the last
            // row that got filled.
            QCOMPARE(changed.first().at(0).toModelIndex().row(), changedRow);
        }
        // rowsInserted carries parent, first and last, so last - first + 1 is the number of rows
        // one signal adds; only the first signal is read.
        const int rowsAdded = inserted.isEmpty() ? 0 : inserted.first().at(2).toInt() - inserted.first().at(1).toInt() + 1;
        QCOMPARE(rowsAdded, insertedRows);
        // (before + added + 1) / 2 is the row count rounded up for two a row: 5 + 3 products give
        // 4 rows.
        QCOMPARE(model.rowCount(), (before + added + 1) / 2);
        QCOMPARE(idsOfRow(model, model.rowCount() - 1).last(), before + added - 1);
    }

    void aNewListOrLayoutStartsTheRowsAgain()
    {
        ProductListModel list;
        list.replace(products(0, 5));
        ProductRowsModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setSource(&list);
        // With no setPerRow call the model shows one card a row, so 5 cards give 5 rows.
        QCOMPARE(model.rowCount(), 5);
        model.setPerRow(2);
        QCOMPARE(model.rowCount(), 3);
        // A row hands two cards at most.
        model.setPerRow(3);
        // A perRow above 2 is clamped to 2 rather than refused.
        QCOMPARE(model.perRow(), 2);
        // The rows follow the source's own replace and clear with no further call on the rows
        // model.
        list.replace(products(10, 2));
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(idsOfRow(model, 0), (QList<int>{10, 11}));
        list.clear();
        QCOMPARE(model.rowCount(), 0);
    }

    void aListThatGoesLeavesNoRows()
    {
        ProductRowsModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        {
            ProductListModel list;
            list.replace(products(0, 3));
            model.setSource(&list);
            QCOMPARE(model.rowCount(), 3);
        }
        // Once the list is destroyed the model drops it, so source() is null and the model reports
        // no rows instead of reading the gone list.
        QCOMPARE(model.source(), nullptr);
        QCOMPARE(model.rowCount(), 0);
    }

    // Far down a long listing every card in view, and its quick-add control, holds the
    // product of its place in the list, not one its row showed before.
    void scrolledCardsShowTheirOwnProducts()
    {
        ProductListModel list;
        // 300 products make 150 rows at two a row, far more than an 820-high window shows, so rows
        // far down are shown through delegates made or reused while scrolling.
        list.replace(products(0, 300));
        QQmlEngine engine;
        orvanta::prepareEngine(engine);
        // Attaching the shared root makes its objects the singletons this engine's QML sees.
        m_root->attach(engine);
        QQmlComponent component(&engine);
        component.setData("import Orvanta\nProductListing { width: 400; height: 820 }", QUrl(QStringLiteral("qrc:/listing.qml")));
        QQuickWindow window;
        window.resize(400, 820);
        std::unique_ptr<QQuickItem> listing(qobject_cast<QQuickItem *>(
            component.createWithInitialProperties({{QStringLiteral("products"), QVariant::fromValue(&list)}})));
        QVERIFY2(listing, qPrintable(component.errorString()));
        listing->setParentItem(window.contentItem());
        window.show();
        // Scrolls in steps of 300 down to 30000, processing events after each step so the view
        // updates its delegates as it would under a real scroll.
        for (int y = 0; y <= 30000; y += 300) {
            listing->setProperty("contentY", y);
            QCoreApplication::processEvents();
        }

        QList<QQuickItem *> cards;
        collect(listing.get(), "ListingGridCell", cards);
        int inView = 0;
        for (QQuickItem *card : std::as_const(cards)) {
            const QRectF box = card->mapRectToItem(listing.get(), card->boundingRect());
            // Skips hidden cards and any whose box lies wholly above or below the listing, which
            // leaves the cards at least partly in view.
            if (!card->isVisible() || box.bottom() < 0 || box.top() > listing->height()) {
                continue;
            }
            ++inView;
            // The row's place gives the product: two to a row, the start side first.
            const int row = listing->property("model").value<ProductRowsModel *>()->rowOf(idOf(card));
            QQuickItem *rowItem = card->parentItem();
            // Products go two to a row by id, so ids 2k and 2k+1 sit in row k; the row item's y
            // must be row times its height, which holds only if rows are placed by index with
            // equal heights.
            QCOMPARE(idOf(card) / 2, row);
            QCOMPARE(rowItem->y(), row * rowItem->height());
            QList<QQuickItem *> quickAdds;
            collect(card, "QuickAddCart", quickAdds);
            // Each card must hold exactly one quick-add control, and that control must carry the
            // same product as its card.
            QCOMPARE(quickAdds.size(), 1);
            QCOMPARE(idOf(quickAdds.first()), idOf(card));
        }
        // At least four cards in view keeps the check from passing because nothing was visible.
        QVERIFY(inView >= 4);
    }

private:
    // Made once in initTestCase and kept until the test object goes, so every engine the tests
    // make can attach the same root.
    std::unique_ptr<AppRoot> m_root;
};

QTEST_MAIN(TestProductRows)
#include "tst_product_rows.moc"
