/*
 * Tests SimpleProductModel, the page for a product without variations. It checks how prepare turns
 * a product map into feature rows, slides, offer time, price and bottom bar, and how the cart
 * stepper, favourite toggle and links drive the server and navigation. Every test builds a model,
 * wires it to the fixture with wire and feeds it through prepare, using product to vary one or two
 * keys of a full sample. Cart and favourite changes show at once and are then confirmed or undone
 * by the reply, and a failed or unsent change leaves the cart count as it was.
 */
#include "catalog_fixture.h"
#include "controllers/auth_controller.h"
#include "controllers/cart_controller.h"
#include "core/navigator.h"
#include "screens/products/simple_product_model.h"

#include <QPointer>

namespace {
// Collects the label of each feature row in display order, so a test can compare order and
// membership in one check.
QStringList featureLabels(ProductPageModel &vm)
{
    QStringList out;
    for (const FeatureRow &row : vm.featureRows()->rows()) {
        out << row.label;
    }
    return out;
}

// Builds a full simple-product map; each key in extra replaces the sample value or is added, e.g.
// product({{"in_cart", 3}}) keeps id 15 and sets in_cart to 3.
Json product(Json extra = Json::object())
{
    Json p = {{"variable", false}, {"id", 15},          {"title", "Desk lamp"}, {"img", "http://shop/img/15.png"},
              {"gallery", Json::array()}, {"is_favorite", false}, {"in_cart", 0}, {"stock", nullptr},
              {"stock_s", "instock"},     {"sold_indivisually", false}, {"show_cart", true},
              {"sell_price", "1,250,000"}, {"dis_price", "0"},   {"discount", "0"}, {"date", nullptr}};
    for (auto it = extra.begin(); it != extra.end(); ++it) {
        p[it.key()] = it.value();
    }
    return p;
}
} // namespace

class TestProductSimple : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_f.setUp());
        // Signed in by default so cart taps reach the server; the signed-out test switches this
        // off.
        m_f.root->auth().setIsLogin(true);
    }
    void cleanup() { m_f.tearDown(); }

    void featuresFromAList()
    {
        SimpleProductModel vm;
        m_f.wire(vm);
        // A feature list keeps its order, and a numeric value such as 40 is shown as the text 40.
        vm.prepare(product({{"feature", Json::array({{{"label", "Colour"}, {"value", "Amber"}},
                                                     {{"label", "Power"}, {"value", 40}}})}}));
        QVERIFY(vm.info().hasFeatures);
        QCOMPARE(featureLabels(vm), (QStringList{QStringLiteral("Colour"), QStringLiteral("Power")}));
        QCOMPARE(vm.featureRows()->at(1).value, QStringLiteral("40"));
    }

    void featuresFromAMapKeepServerOrderAndTakeWeightOut()
    {
        // Integer-like keys must not be moved to the front.
        const auto feature = json::parse(R"({"pa_size": {"label": "Size", "value": "L"},
            "weight": {"label": "Weight", "value": "2 kg"},
            "12": {"label": "Material", "value": "Oak"},
            "dimensions": {"label": "Dimensions", "value": "1x2x3"},
            "5": {"label": "Origin", "value": "Tabriz"}})");
        SimpleProductModel vm;
        m_f.wire(vm);
        vm.prepare(product({{"feature", *feature}}));
        // Weight moves ahead of the rest, the others keep the reply's order with 12 before 5, and
        // the dimensions entry gets no row at all.
        QCOMPARE(featureLabels(vm), (QStringList{QStringLiteral("Weight"), QStringLiteral("Size"),
                                                 QStringLiteral("Material"), QStringLiteral("Origin")}));
        QCOMPARE(vm.featureRows()->at(0).value, QStringLiteral("2 kg"));
        QVERIFY(vm.info().hasFeatures);

        // A weight alone is listed, but does not open the section on its own.
        vm.prepare(product({{"feature", {{"weight", {{"label", "Weight"}, {"value", "2 kg"}}}}}}));
        QCOMPARE(featureLabels(vm), QStringList{QStringLiteral("Weight")});
        QVERIFY(!vm.info().hasFeatures);
    }

    void slides_data()
    {
        QTest::addColumn<QByteArray>("img");
        QTest::addColumn<QByteArray>("gallery");
        QTest::addColumn<int>("count");
        // img false means no main image; the count is the main image, if any, plus each gallery
        // entry.
        QTest::newRow("no image at all") << QByteArray("false") << QByteArray("[]") << 0;
        QTest::newRow("main image only") << QByteArray(R"("img/a.png")") << QByteArray("[]") << 1;
        QTest::newRow("main and one more: a carousel of two") << QByteArray(R"("img/a.png")")
                                                              << QByteArray(R"(["img/b.png"])") << 2;
        QTest::newRow("no main image, two in the gallery") << QByteArray("false")
                                                           << QByteArray(R"(["img/b.png","img/c.png"])") << 2;
        // A gallery that is not a list is ignored, leaving only the main image.
        QTest::newRow("gallery is not a list") << QByteArray(R"("img/a.png")") << QByteArray("7") << 1;
    }
    void slides()
    {
        QFETCH(QByteArray, img);
        QFETCH(QByteArray, gallery);
        SimpleProductModel vm;
        m_f.wire(vm);
        vm.prepare(product({{"img", *json::parse(img)}, {"gallery", *json::parse(gallery)}}));
        QTEST(int(vm.info().slides.size()), "count");
    }

    void offerAndPrice()
    {
        SimpleProductModel vm;
        m_f.wire(vm);
        // The date array reads as days, hours, minutes and seconds: 0, 1, 30, 0 gives 3600 + 1800
        // = 5400.
        vm.prepare(product({{"date", Json::array({0, 1, 30, 0})}}));
        QVERIFY(vm.info().hasOffer);
        QCOMPARE(vm.info().offerSeconds, 5400);
        QVERIFY(vm.price().sellNumeric);
        // With dis_price and discount at 0 there is no discount to show, and a figure with
        // separators like 1,250,000 still counts as numeric.
        QVERIFY(!vm.price().showDiscount);

        // Text parts are accepted: 1 day and 5 seconds give 86400 + 5 = 86405. A price in words is
        // not numeric, and a non-zero dis_price with discount 10 shows the discount as the text
        // 10.
        vm.prepare(product({{"date", Json::array({"1", "0", "0", "5"})},
                            {"sell_price", "Call us"}, {"dis_price", "900"}, {"discount", 10}}));
        QCOMPARE(vm.info().offerSeconds, 86405);
        QVERIFY(!vm.price().sellNumeric);
        QVERIFY(vm.price().showDiscount);
        QCOMPARE(vm.price().discount, QStringLiteral("10"));

        // The sample's null date means no offer.
        vm.prepare(product());
        QVERIFY(!vm.info().hasOffer);
    }

    void bottomBarAndStock()
    {
        SimpleProductModel vm;
        m_f.wire(vm);
        // Three in the cart gives the cart bar and a stepper showing 3; the stock is shown here
        // because show_quantity is on and the stock is 8.
        vm.prepare(product({{"in_cart", 3}, {"show_quantity", true}, {"stock", 8}}));
        QCOMPARE(vm.bottomBar(), ProductPageModel::CartBar);
        QCOMPARE(vm.stepper()->part(), CartStepper::InCart);
        QCOMPARE(vm.stepper()->number(), 3);
        QVERIFY(vm.info().showStock);

        // outofstock replaces the bar, and a zero stock is not shown even with show_quantity on.
        vm.prepare(product({{"stock_s", "outofstock"}, {"show_quantity", true}, {"stock", 0}}));
        QCOMPARE(vm.bottomBar(), ProductPageModel::OutOfStock);
        QVERIFY(!vm.info().showStock);

        auto *home = &m_f.root->home();
        Json settings = home->settings();
        settings["restrict_role_shop"] = "wholesale";
        home->setSettings(std::move(settings));
        // The bar follows the home settings without another prepare: a shop restricted to a role
        // shows NotVerified.
        QCOMPARE(vm.bottomBar(), ProductPageModel::NotVerified);
    }

    void signedOutAddGoesToTheAccountTab()
    {
        m_f.root->auth().setIsLogin(false);
        // A product screen is pushed first so the test can see it leave the stack.
        Navigator::instance()->push(Screen::Product, {{QStringLiteral("id"), 15}});
        SimpleProductModel vm;
        m_f.wire(vm);
        vm.prepare(product());
        vm.addToCart();
        // A signed-out add opens the account tab and leaves only HomeScreen on the stack, and no
        // request is sent.
        QCOMPARE(m_f.root->home().tab(), HomeController::Tab::Account);
        QCOMPARE(Navigator::instance()->screens(), QStringList{QStringLiteral("HomeScreen")});
        m_f.settle();
        QVERIFY(m_f.peer->requests().isEmpty());
    }

    void addThenRemove()
    {
        m_f.answer(QStringLiteral("/cart/update"), Json{{"total", "1,250,000"}, {"total_cart", 4}, {"cart", {}}});
        SimpleProductModel vm;
        m_f.wire(vm);
        vm.prepare(product());
        QCOMPARE(vm.stepper()->part(), CartStepper::Add);
        // The stepper shows one piece before the reply arrives; the cart count of 4 then comes
        // from total_cart in the reply.
        vm.addToCart();
        QCOMPARE(vm.stepper()->part(), CartStepper::Controls);
        QCOMPARE(vm.stepper()->number(), 1);
        QTRY_COMPARE(m_f.successes(), QStringList{m_f.w("add_product")});
        QCOMPARE(m_f.root->cart().itemCount(), 4);
        const auto add = m_f.peer->last();
        QCOMPARE(add.field(QStringLiteral("product_id")), QStringLiteral("15"));
        QCOMPARE(add.field(QStringLiteral("quantity")), QStringLiteral("1"));
        // A simple product sends an empty selectedAttr.
        QCOMPARE(add.field(QStringLiteral("selectedAttr")), QString());

        m_f.answer(QStringLiteral("/cart/update"), Json{{"total", "0"}, {"total_cart", 3}, {"cart", {}}});
        // Taking the last piece away sends quantity 0; the spinner shows until the reply, then the
        // add button returns.
        vm.stepper()->decrease();
        QVERIFY(vm.stepper()->updating());
        QCOMPARE(vm.stepper()->middle(), CartStepper::Spinner);
        QTRY_VERIFY(!vm.stepper()->updating());
        QCOMPARE(m_f.peer->last().field(QStringLiteral("quantity")), QStringLiteral("0"));
        QCOMPARE(vm.stepper()->part(), CartStepper::Add);
        QCOMPARE(m_f.root->cart().itemCount(), 3);
    }

    void plusStopsAtTheStock()
    {
        m_f.answer(QStringLiteral("/cart/update"), Json{{"total_cart", 5}});
        SimpleProductModel vm;
        m_f.wire(vm);
        // Stock given as text still sets a limit: 4 in the cart and a stock of 5 allow exactly one
        // more.
        vm.prepare(product({{"in_cart", 4}, {"stock", "5"}}));
        vm.stepper()->revealControls();
        vm.stepper()->increase();
        QTRY_VERIFY(!vm.stepper()->updating());
        QCOMPARE(vm.stepper()->number(), 5);
        QCOMPARE(m_f.peer->requests().size(), 1);
        // At the stock, a further plus shows alert_error_more and sends nothing, so the request
        // count stays at 1.
        vm.stepper()->increase();
        QCOMPARE(m_f.errors(), QStringList{m_f.w("alert_error_more")});
        m_f.settle();
        QCOMPARE(m_f.peer->requests().size(), 1);
        QCOMPARE(vm.stepper()->number(), 5);
    }

    void oneAtATime()
    {
        m_f.peer->route(QStringLiteral("/cart/update"),
                        RecordingPeer::Reply::json(Json{{"data", {{"total_cart", 2}}}}).after(100));
        SimpleProductModel vm;
        m_f.wire(vm);
        vm.prepare(product({{"in_cart", 1}}));
        vm.stepper()->revealControls();
        vm.stepper()->increase();
        // Taps made during an open request are dropped: one request goes out and the number ends
        // at 1 + 1 = 2.
        vm.stepper()->increase();
        vm.stepper()->decrease();
        QTRY_VERIFY(!vm.stepper()->updating());
        QCOMPARE(m_f.peer->requests().size(), 1);
        QCOMPARE(vm.stepper()->number(), 2);
    }

    void typedQuantity_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sent");
        QTest::newRow("a number") << "7" << "7";
        QTest::newRow("Persian digits") << QStringLiteral("۱۲") << "12";
        QTest::newRow("empty keeps the number") << "" << "2";
        QTest::newRow("not a number keeps it too") << "2.5" << "2";
    }
    void typedQuantity()
    {
        QFETCH(QString, typed);
        QFETCH(QString, sent);
        m_f.answer(QStringLiteral("/cart/update"), Json{{"total_cart", 1}});
        Json settings = m_f.root->home().settings();
        // input_cart turns the stepper's middle into a typing field.
        settings["input_cart"] = true;
        m_f.root->home().setSettings(std::move(settings));
        SimpleProductModel vm;
        m_f.wire(vm);
        vm.prepare(product({{"in_cart", 2}}));
        vm.stepper()->revealControls();
        QCOMPARE(vm.stepper()->middle(), CartStepper::Field);
        // Persian digits are read as 12; blank or non-integer text leaves the 2 already in the
        // cart, as the rows expect.
        vm.stepper()->submitQuantity(typed);
        QTRY_VERIFY(!vm.stepper()->updating());
        QCOMPARE(m_f.peer->last().field(QStringLiteral("quantity")), sent);
        QCOMPARE(vm.stepper()->quantityText(), sent);
    }

    // What the cart did not take is not shown as taken: the stepper goes back to the quantity
    // the cart last confirmed, and a first piece that failed gives the add button back.
    void failuresPutTheNumberBack_data()
    {
        QTest::addColumn<int>("status"); // 0: the connection is reset
        QTest::addColumn<QString>("shown");
        QTest::newRow("refused") << 500 << m_f.w("alert_error_connect");
        QTest::newRow("no answer") << 0 << m_f.w("error_internet");
    }
    void failuresPutTheNumberBack()
    {
        QFETCH(int, status);
        QFETCH(QString, shown);
        m_f.fail(QStringLiteral("/cart/update"), status);
        SimpleProductModel vm;
        m_f.wire(vm);
        vm.prepare(product({{"in_cart", 2}}));
        vm.stepper()->revealControls();
        vm.stepper()->increase();
        // The raised number shows at once and falls back to 2 once the request fails; the cart
        // count is never changed.
        QCOMPARE(vm.stepper()->number(), 3);
        QTRY_VERIFY(!vm.stepper()->updating());
        QCOMPARE(vm.stepper()->number(), 2);
        QCOMPARE(vm.stepper()->quantityText(), QStringLiteral("2"));
        QCOMPARE(vm.stepper()->part(), CartStepper::Controls);
        QCOMPARE(m_f.errors(), QStringList{shown});
        QCOMPARE(m_f.root->cart().itemCount(), 0);

        SimpleProductModel fresh;

        m_f.wire(fresh);
        fresh.prepare(product());
        // A failed first piece goes from 1 back to 0 and the add button; the error list is not
        // cleared between the two models, so it now holds two entries.
        fresh.addToCart();
        QCOMPARE(fresh.stepper()->number(), 1);
        QTRY_COMPARE(fresh.stepper()->part(), CartStepper::Add);
        QCOMPARE(fresh.stepper()->number(), 0);
        QCOMPARE(m_f.errors(), (QStringList{shown, shown}));
    }

    void noConnectionSendsNothing()
    {
        m_f.fakes.reachability->reachable = false;
        SimpleProductModel vm;
        m_f.wire(vm);
        vm.prepare(product({{"in_cart", 2}}));
        vm.stepper()->revealControls();
        // With no connection a tap does not start updating and the number stays; each of the two
        // taps still reports error_internet.
        vm.stepper()->increase();
        QVERIFY(!vm.stepper()->updating());
        QCOMPARE(vm.stepper()->number(), 2);
        vm.addToCart();
        QCOMPARE(vm.stepper()->number(), 2);
        QCOMPARE(vm.stepper()->part(), CartStepper::InCart);
        m_f.settle();
        QVERIFY(m_f.peer->requests().isEmpty());
        QCOMPARE(m_f.errors(), (QStringList{m_f.w("error_internet"), m_f.w("error_internet")}));
    }

    void favouriteFollowsTheServer_data()
    {
        QTest::addColumn<QByteArray>("reply"); // empty: the connection is reset
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("after");
        QTest::newRow("server agrees") << QByteArray(R"({"data": true})") << 200 << true;
        QTest::newRow("server's state wins") << QByteArray(R"({"data": false})") << 200 << false;
        QTest::newRow("refused: back as it was") << QByteArray("{}") << 500 << false;
        QTest::newRow("no answer: back as it was") << QByteArray() << 0 << false;
    }
    void favouriteFollowsTheServer()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, status);
        QFETCH(bool, after);
        m_f.peer->route(QStringLiteral("/favorite"), reply.isEmpty() ? RecordingPeer::Reply::reset()
                                                                    : RecordingPeer::Reply::json(reply, status));
        SimpleProductModel vm;
        m_f.wire(vm);
        vm.prepare(product());
        // The heart flips at once; the reply's data then decides, and a refused or reset request
        // puts it back to false.
        vm.toggleFavorite();
        QVERIFY(vm.isFavorite());
        QVERIFY(m_f.peer->waitForRequests(1));
        QCOMPARE(m_f.peer->last().field(QStringLiteral("product_id")), QStringLiteral("15"));
        QTRY_COMPARE(vm.isFavorite(), after);
        m_f.settle();
        // Checked a second time after settle, so the value must hold and not just pass once.
        QCOMPARE(vm.isFavorite(), after);
    }

    void closedWhileUpdating()
    {
        m_f.peer->route(QStringLiteral("/cart/update"),
                        RecordingPeer::Reply::json(Json{{"data", {{"total_cart", 9}}}}).after(100));
        QPointer<SimpleProductModel> vm = new SimpleProductModel;
        m_f.wire(*vm);
        vm->prepare(product({{"in_cart", 1}}));
        vm->stepper()->revealControls();
        vm->stepper()->increase();
        vm->toggleFavorite();
        QVERIFY(m_f.peer->waitForRequests(1));
        // Deleting mid-request ends the replies; the cart count stays 0 even though the reply
        // would give 9, and no snack is shown.
        delete vm;
        QVERIFY(m_f.repliesEnded());
        QCOMPARE(m_f.root->cart().itemCount(), 0);
        QVERIFY(Snack::instance()->history().isEmpty());
    }

    void links()
    {
        SimpleProductModel vm;
        m_f.wire(vm);
        // A numeric category id becomes the text 7.
        vm.prepare(product({{"cats", Json::array({{{"id", 7}, {"name", "Lamps"}}})}}));
        QCOMPARE(vm.cats()->at(0).categoryId, QStringLiteral("7"));
        vm.openReviews();
        vm.openCategory(QStringLiteral("7"));
        vm.openCartTab();
        const auto &stack = Navigator::instance()->stack();
        // Each link pushes its screen in order, and the cart link leaves HomeScreen on top with
        // the cart tab chosen; the reviews screen gets the product title and the category screen
        // gets the id.
        QCOMPARE(Navigator::instance()->screens(),
                 (QStringList{QStringLiteral("ListCommentProduct"), QStringLiteral("SubCategory"), QStringLiteral("HomeScreen")}));
        QCOMPARE(stack[0].args[QStringLiteral("title")].toString(), QStringLiteral("Desk lamp"));
        QCOMPARE(stack[1].args[QStringLiteral("id")].toString(), QStringLiteral("7"));
        QCOMPARE(m_f.root->home().tab(), HomeController::Tab::Cart);
    }

private:
    CatalogFixture m_f;
};

QTEST_GUILESS_MAIN(TestProductSimple)
#include "tst_product_simple.moc"
