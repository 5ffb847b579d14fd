#include "app_session.h"
#include "built_path.h"
#include "controllers/auth_controller.h"
#include "controllers/cart_controller.h"
#include "controllers/home_controller.h"
#include "core/app_entry.h"
#include "core/navigator.h"
#include "core/snack.h"
#include "demo_shop.h"
#include "fakes.h"
#include "item_tree.h"
#include "models/cart_stepper.h"
#include "models/link_target.h"
#include "models/product_list_model.h"
#include "models/product_rows_model.h"
#include "services/auth_service.h"
#include "services/http_client.h"

#include <QCoroTask>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <memory>

// A shopper's way through the catalog of the demo shop: a category, sorted and paged, a
// variable product with a chosen variation put into the cart, and a search in Persian.
class TestCatalogJourney : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        orvanta::loadFonts();
        QVERIFY(m_app.openSignedIn(builtPath(ORVANTA_SHOP_BIN), QStringLiteral("fa"), m_fakes));
        m_window = m_app.window();
    }

    void cleanupTestCase()
    {
        m_app.close();
    }

    void categorySortedAndPaged()
    {
        Navigator::instance()->push(Screen::SubCategory, {{QStringLiteral("id"), QStringLiteral("10")}});
        QObject *vm = nullptr;
        QTRY_VERIFY((vm = top("subCategoryModel")));
        QTRY_VERIFY(!vm->property("loading").toBool());
        auto *products = vm->property("products").value<ProductListModel *>();
        QCOMPARE(products->count(), 10);

        // The sort sheet, as a shopper uses it.
        click(top<QQuickItem>("sortButton"));
        QQuickItem *cheapest = nullptr;
        QTRY_VERIFY((cheapest = sortRow(QStringLiteral("price"))) && cheapest->isVisible());
        QTest::qWait(300); // the sheet slides in
        click(cheapest);
        QTRY_COMPARE(vm->property("sort").toString(), QStringLiteral("price"));
        QTRY_VERIFY(!vm->property("loading").toBool());
        qint64 previous = 0;
        for (int i = 0; i < products->count(); ++i) {
            const qint64 price = products->at(i).sellPrice.remove(QLatin1Char(',')).toLongLong();
            if (price > 0) {
                QVERIFY2(price >= previous, qPrintable(QStringLiteral("row %1").arg(i)));
                previous = price;
            }
        }

        // Scrolling to the very end brings the second page.
        auto *listing = top<QQuickItem>("listing");
        QTRY_VERIFY(listing->property("contentHeight").toReal() > listing->height());
        listing->setProperty("contentY", listing->property("originY").toReal() + listing->property("contentHeight").toReal()
                                             + listing->property("bottomMargin").toReal() - listing->height());
        QTRY_COMPARE(vm->property("page").toInt(), 2);
        QTRY_VERIFY(!vm->property("loadingMore").toBool());
        QCOMPARE(products->count(), 12);
    }

    void variationIntoTheCart()
    {
        QObject *listingModel = top("subCategoryModel");
        QVERIFY(listingModel);
        auto *products = listingModel->property("products").value<ProductListModel *>();
        int row = -1;
        for (int i = 0; i < products->count() && row < 0; ++i) {
            if (products->at(i).variable) {
                row = i;
            }
        }
        QVERIFY(row >= 0);
        auto *listing = top<QQuickItem>("listing");
        QMetaObject::invokeMethod(listing, "showProduct", Q_ARG(int, row), Q_ARG(int, 1 /* Center */));
        auto *rows = listing->property("model").value<ProductRowsModel *>();
        QVERIFY(rows);
        QQuickItem *card = nullptr;
        QMetaObject::invokeMethod(listing, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, card), Q_ARG(int, rows->rowOf(row)));
        QVERIFY(card && card->isVisible());
        // What the card's tap does.
        Links::openProduct(products->at(row).productId);

        QObject *page = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((page = top("productPage")), 10000);
        QVERIFY(page->inherits("VariableProductModel"));
        // The T-shirt opens on its preselected red, medium.
        QCOMPARE(page->property("isSelected").toBool(), true);
        const int before = m_app.root().cart().itemCount();

        // Blue in any size: the "blue_each" variation.
        QMetaObject::invokeMethod(page, "choose", Q_ARG(int, 0), Q_ARG(int, 1));
        QMetaObject::invokeMethod(page, "choose", Q_ARG(int, 1), Q_ARG(int, 2));
        QVERIFY(page->property("isSelected").toBool());
        auto *stepper = page->property("stepper").value<CartStepper *>();
        QVERIFY(stepper);
        QCOMPARE(stepper->part(), CartStepper::Add);
        QQuickItem *add = nullptr;
        QTRY_VERIFY((add = top<QQuickItem>("addToCart")) && add->isVisible());
        click(add);
        QTRY_COMPARE_WITH_TIMEOUT(m_app.root().cart().itemCount(), before + 1, 10000);
        QTRY_COMPARE(top<QQuickItem>("cartBadge")->property("text").toString(), QString::number(before + 1));
        QCOMPARE(stepper->part(), CartStepper::Controls);
    }

    void searchInPersian()
    {
        Navigator::instance()->push(Screen::Search);
        QQuickItem *field = nullptr;
        QTRY_VERIFY((field = top<QQuickItem>("searchField")));
        QTRY_VERIFY(field->hasActiveFocus());
        // QTest::keyClicks only takes widgets: type the word a character at a time.
        for (const QChar ch : QStringLiteral("تی‌شرت")) {
            QTest::sendKeyEvent(QTest::Click, m_window, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
        QCOMPARE(field->property("text").toString(), QStringLiteral("تی‌شرت"));
        QTest::keyClick(m_window, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(top<QQuickItem>("searchResults")->property("count").toInt() > 0, 10000);
    }

    // The window's back action reaches the screen on top: on the home screen the first press
    // asks again in a snackbar, the second leaves.
    void backOnTheHomeScreen()
    {
        auto *home = &m_app.root().home();
        home->setTab(HomeController::Tab::Home);
        Navigator::instance()->clearAndPushHome();
        QTRY_VERIFY(top<QObject>("homeContent"));
        const QString hint = home->word(QStringLiteral("d_back"));
        QVERIFY(!hint.isEmpty());
        Snack::instance()->clearHistory();
        QMetaObject::invokeMethod(m_window, "handleBack");
        QCOMPARE(Snack::instance()->history().size(), 1);
        QCOMPARE(Snack::instance()->history().first().body, hint);
        QCOMPARE(m_fakes.systemChrome->quitCalls, 0);
        QMetaObject::invokeMethod(m_window, "handleBack");
        QCOMPARE(m_fakes.systemChrome->quitCalls, 1);
    }

private:
    // The object of that name on the screen at the top of the stack, or in a sheet over it.
    template<class T = QObject>
    T *top(const char *name) const
    {
        QQuickItem *stack = screenStack(m_window);
        auto *screen = stack ? stack->property("currentItem").value<QQuickItem *>() : nullptr;
        if (!screen) {
            return nullptr;
        }
        if (auto *found = qobject_cast<T *>(findInItemTree(screen, QLatin1String(name)))) {
            return found;
        }
        return qobject_cast<T *>(findInItemTree(m_window->contentItem(), QLatin1String(name)));
    }

    // The sheets live in the window's overlay: walk the visual tree.
    static void collect(QQuickItem *from, const QString &name, QList<QQuickItem *> &out)
    {
        if (from->objectName() == name) {
            out << from;
        }
        for (QQuickItem *child : from->childItems()) {
            collect(child, name, out);
        }
    }

    QQuickItem *sortRow(const QString &value) const
    {
        QList<QQuickItem *> rows;
        collect(m_window->contentItem(), QStringLiteral("sortOption"), rows);
        for (auto *item : rows) {
            if (item->property("value").toString() == value) {
                return item;
            }
        }
        return nullptr;
    }

    // Synthesised mouse presses do not reach Qt Quick Controls buttons on the offscreen
    // platform here, so a tap is the control's own clicked signal: the same handler runs.
    static void click(QQuickItem *item)
    {
        QVERIFY(item);
        QVERIFY(item->isVisible() && item->isEnabled());
        QVERIFY(QMetaObject::invokeMethod(item, "clicked"));
    }

    Fakes m_fakes{};
    AppSession m_app;
    QQuickWindow *m_window = nullptr;
};

QTEST_MAIN(TestCatalogJourney)
#include "tst_catalog.moc"
