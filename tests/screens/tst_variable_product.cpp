/*
 * Drives VariableProductModel through a CatalogFixture. Each test builds a product with a colour
 * and a size attribute, wires the model, calls prepare with the product JSON, and then calls
 * choose, addToCart or the stepper. The checks cover which bottom bar and price a set of choices
 * yields, and how choices and labels are kept per attribute. They also cover how preselected
 * defaults are matched during prepare, what a cart request carries, and which signals a cart
 * answer may raise. The fixture is set up and logged in before each test and torn down after it.
 */
#include "catalog_fixture.h"
#include "controllers/auth_controller.h"
#include "controllers/cart_controller.h"
#include "screens/products/variable_product_model.h"

#include <QPointer>
#include <QSignalSpy>

namespace {
// Colour then size; `child` and the preselection vary per case.
Json product(const char *child, Json extra = Json::object())
{
    // Three colours and two sizes, each option with a value and a display label; in_cart gives the
    // quantity shown before any cart change.
    Json p = *json::parse(R"({
        "variable": true, "id": 40, "title": "Linen shirt", "img": false, "gallery": [],
        "in_cart": 2, "stock": null, "stock_s": "instock", "show_cart": true, "is_selected": false,
        "sell_price": "900,000", "dis_price": "0", "discount": "0",
        "variations": [
            {"name": "Colour", "slug": "pa_colour", "param": [
                {"value": "Red", "label": "Red"}, {"value": "Dark blue", "label": "Dark blue"},
                {"value": "Blue", "label": "Blue"}]},
            {"name": "Size", "slug": "pa_size", "param": [
                {"value": "S", "label": "Small"}, {"value": "L", "label": "Large"}]}]})");
    // The variation map replaces "child", and each key of extra then overwrites or adds a
    // top-level field.
    p["child"] = *json::parse(child);
    for (auto it = extra.begin(); it != extra.end(); ++it) {
        p[it.key()] = it.value();
    }
    return p;
}

// Red_each fits Red in any size, Darkblue_L is the discounted one, Blue_S is out of stock and
// Blue_L is an empty entry; no key covers Dark blue with S.
constexpr const char *kChild = R"({
    "Red_each": {"id": 41, "sell_price": "950,000", "dis_price": "0", "discount": "0", "stock_s": "instock"},
    "Darkblue_L": {"id": 42, "sell_price": "990,000", "dis_price": "1,100,000", "discount": "10", "stock_s": "instock"},
    "Blue_S": {"id": 43, "sell_price": "900,000", "dis_price": "0", "discount": "0", "stock_s": "outofstock"},
    "Blue_L": {}})";

// Colour at 0 (Red 0, Dark blue 1, Blue 2), size at 1 (S 0, L 1).
Json preselected(const char *colour, const char *size, Json current)
{
    // Each default names one option by value and label, in attribute order. current_product lets a
    // test tell the matched variation's id apart from the one the server sent.
    return Json{{"is_selected", true},
                {"default_variations", Json::array({{{"param", {{"value", colour}, {"label", colour}}}},
                                                    {{"param", {{"value", size}, {"label", size}}}}})},
                {"current_product", std::move(current)}};
}
using Choices = QList<QPair<int, int>>; // (attribute, option) in the order chosen
} // namespace

class TestVariableProduct : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_f.setUp());
        m_f.root->auth().setIsLogin(true);
    }
    void cleanup() { m_f.tearDown(); }

    void choosing_data()
    {
        QTest::addColumn<Choices>("choices");
        QTest::addColumn<ProductPageModel::Bar>("bar");
        QTest::addColumn<QString>("price");

        using C = Choices;
        // Without a full match there is no bar, and no price is compared.
        QTest::newRow("nothing chosen: no bar") << C{} << ProductPageModel::NoBar << "";
        QTest::newRow("colour only: no bar") << C{{0, 0}} << ProductPageModel::NoBar << "";
        QTest::newRow("Red then any size") << C{{0, 0}, {1, 0}} << ProductPageModel::CartBar << "950,000";
        // Choosing in the other order gives the same result.
        QTest::newRow("size first, then Red") << C{{1, 1}, {0, 0}} << ProductPageModel::CartBar << "950,000";
        QTest::newRow("dark blue matches without the blank") << C{{0, 1}, {1, 1}} << ProductPageModel::CartBar << "990,000";
        QTest::newRow("size first, then dark blue") << C{{1, 1}, {0, 1}} << ProductPageModel::CartBar << "990,000";
        // Blue_S matches, but its stock_s is outofstock.
        QTest::newRow("out-of-stock variation") << C{{0, 2}, {1, 0}} << ProductPageModel::OutOfStock << "900,000";
        // Blue_L matches an empty entry, so the bar is out of stock and the price reads empty.
        QTest::newRow("empty variation map") << C{{0, 2}, {1, 1}} << ProductPageModel::OutOfStock << "";
        // The last choices are Dark blue and S. Darkblue_S is absent and no wildcard covers it, so
        // the earlier matches leave nothing behind.
        QTest::newRow("Blue after Red: the bar goes away") << C{{0, 0}, {1, 0}, {0, 2}, {1, 1}, {1, 0}, {0, 1}}
                                                            << ProductPageModel::NoBar << "";
    }
    void choosing()
    {
        QFETCH(Choices, choices);
        VariableProductModel vm;
        m_f.wire(vm);
        vm.prepare(product(kChild));
        for (const auto &[attribute, option] : choices) {
            vm.choose(attribute, option);
        }
        QTEST(vm.bottomBar(), "bar");
        // The price is compared only when a variation is selected; the no-bar rows leave it
        // unchecked.
        if (vm.isSelected()) {
            QTEST(vm.price().sell, "price");
        }
    }

    void keepsEachChoiceAtItsAttribute()
    {
        VariableProductModel vm;
        m_f.wire(vm);
        vm.prepare(product(kChild));
        // The drop-down shows labels, while selectedAttr below keeps values.
        QCOMPARE(vm.selectors()->at(1).options, (QStringList{QStringLiteral("Small"), QStringLiteral("Large")}));
        QSignalSpy edited(vm.selectors(), &QAbstractItemModel::dataChanged);
        vm.choose(1, 1);
        // Only the chosen attribute's drop-down is told.
        QCOMPARE(edited.size(), 1);
        // Row 1 is the size attribute that was just chosen.
        QCOMPARE(edited.first().first().toModelIndex().row(), 1);
        const auto &attr = vm.selectedAttr();
        QCOMPARE(attr.size(), size_t(2));
        // The colour slot stays an empty optional: there is one slot per attribute, whatever the
        // order of choosing.
        QVERIFY(!attr[0].has_value());
        QCOMPARE(*attr[1], QStringLiteral("L"));
        // -1 marks a drop-down with nothing chosen.
        QCOMPARE(vm.selectors()->at(0).selectedIndex, -1);
        QCOMPARE(vm.selectors()->at(1).selectedIndex, 1);
    }

    void labelsHoldOneEntryPerAttribute()
    {
        VariableProductModel vm;
        m_f.wire(vm);
        vm.prepare(product(kChild));
        vm.choose(0, 0);
        vm.choose(1, 0);
        vm.choose(0, 1);
        // Choosing colour again replaces the colour entry instead of adding one. Entries stay in
        // attribute order, and size shows its label "Small" rather than the value "S".
        QCOMPARE(vm.attributeLabels().dump(), std::string(R"([{"pa_colour":"Dark blue"},{"pa_size":"Small"}])"));
    }

    void preselectedDefaultsMatchBeforeTheFirstFrame()
    {
        VariableProductModel vm;
        m_f.wire(vm);
        // The defaults are matched inside prepare: Red with L picks Red_each, id 41, over
        // current_product's 99.
        vm.prepare(product(kChild, preselected("Red", "L", {{"id", 99}})));
        QVERIFY(vm.isSelected());
        QCOMPARE(json::text(vm.productSelected(), "id"), QStringLiteral("41"));
        QCOMPARE(vm.selectors()->at(0).selectedIndex, 0);
        // The stepper starts at 0 on the Add part, while its text shows the in_cart quantity of 2.
        QCOMPARE(vm.stepper()->number(), 0);
        QCOMPARE(vm.stepper()->part(), CartStepper::Add);
        QCOMPARE(vm.stepper()->quantityText(), QStringLiteral("2"));

        VariableProductModel none;

        m_f.wire(none);
        // Green is not an option of the colour attribute, so nothing is selected and no bar
        // appears.
        none.prepare(product(kChild, preselected("Green", "S", {{"id", 98}})));
        QVERIFY(!none.isSelected());
        QCOMPARE(none.bottomBar(), ProductPageModel::NoBar);
    }

    void cartCarriesTheVariationAndTheLabels()
    {
        // The fixture answers cart updates with a total that the cart controller then reports as
        // its item count.
        m_f.answer(QStringLiteral("/cart/update"), Json{{"total_cart", 6}});
        VariableProductModel vm;
        m_f.wire(vm);
        vm.prepare(product(kChild, preselected("Red", "L", {{"id", 41}})));
        vm.addToCart();
        QTRY_COMPARE(m_f.root->cart().itemCount(), 6);
        auto request = m_f.peer->last();
        QCOMPARE(request.field(QStringLiteral("product_id")), QStringLiteral("41"));
        // Defaults matched in prepare add no labels, so the sent list is empty.
        QCOMPARE(request.field(QStringLiteral("selectedAttr")), QStringLiteral("[]"));

        vm.choose(0, 1);
        // Changing the variation puts the stepper back on Add.
        QCOMPARE(vm.stepper()->part(), CartStepper::Add);
        vm.addToCart();
        QTRY_COMPARE(m_f.peer->requests().size(), 2);
        request = m_f.peer->last();
        QCOMPARE(request.field(QStringLiteral("product_id")), QStringLiteral("42"));
        // Only the colour chosen by hand is sent as a label, while the size from the defaults
        // still selects Darkblue_L, id 42.
        QCOMPARE(json::parse(request.field(QStringLiteral("selectedAttr")).toUtf8())->dump(),
                 std::string(R"([{"pa_colour":"Dark blue"}])"));
    }

    void plusIsGreyedAtTheProductStock()
    {
        m_f.answer(QStringLiteral("/cart/update"), Json{{"total_cart", 1}});
        VariableProductModel vm;
        m_f.wire(vm);
        // stock 1 caps the quantity at one; the extra fields override the product's top level.
        vm.prepare(product(kChild, Json{{"stock", 1}, {"sold_indivisually", true}}));
        vm.choose(0, 0);
        vm.choose(1, 0);
        vm.addToCart();
        QTRY_COMPARE(m_f.peer->requests().size(), 1);
        QCOMPARE(vm.stepper()->plus(), CartStepper::Disabled);
        // Increasing while plus is disabled must send nothing and raise no error.
        vm.stepper()->increase();
        m_f.settle();
        QCOMPARE(m_f.peer->requests().size(), 1);
        QVERIFY(m_f.errors().isEmpty());
    }

    // A cart answer touches the stepper only: an open drop-down is not rebuilt under the finger.
    void cartAnswerLeavesTheSelectorsAlone()
    {
        m_f.answer(QStringLiteral("/cart/update"), Json{{"total_cart", 2}});
        VariableProductModel vm;
        m_f.wire(vm);
        vm.prepare(product(kChild, preselected("Red", "L", {{"id", 41}})));
        // Spies on every signal that a rebuild of the selectors, bar, price or details would
        // raise.
        QSignalSpy reset(vm.selectors(), &QAbstractItemModel::modelReset),
            edited(vm.selectors(), &QAbstractItemModel::dataChanged), bar(&vm, &ProductPageModel::bottomBarChanged),
            price(&vm, &ProductPageModel::priceChanged), details(&vm, &ProductPageModel::productChanged),
            number(vm.stepper(), &CartStepper::numberChanged);
        vm.addToCart();
        QTRY_COMPARE(m_f.root->cart().itemCount(), 2);
        vm.stepper()->increase();
        QTRY_COMPARE(m_f.peer->requests().size(), 2);
        QTRY_VERIFY(!vm.stepper()->updating());
        QCOMPARE(vm.stepper()->number(), 2);
        // Both the add and the increase change the number, so at least two signals arrive.
        QVERIFY(number.size() >= 2);
        QCOMPARE(reset.size(), 0);
        QCOMPARE(edited.size(), 0);
        QCOMPARE(bar.size(), 0);
        QCOMPARE(price.size(), 0);
        QCOMPARE(details.size(), 0);
    }

    void closedWhileAdding()
    {
        // The reply is held back 100 ms so the model can be deleted while it is still pending.
        m_f.peer->route(QStringLiteral("/cart/update"),
                        RecordingPeer::Reply::json(Json{{"data", {{"total_cart", 9}}}}).after(100));
        // The QPointer clears itself when the model is deleted.
        QPointer<VariableProductModel> vm = new VariableProductModel;
        m_f.wire(*vm);
        vm->prepare(product(kChild, preselected("Red", "L", {{"id", 41}})));
        vm->addToCart();
        QVERIFY(m_f.peer->waitForRequests(1));
        delete vm;
        // All replies must end after the deletion, and their result must reach neither the cart
        // count nor a success message.
        QVERIFY(m_f.repliesEnded());
        QCOMPARE(m_f.root->cart().itemCount(), 0);
        QVERIFY(m_f.successes().isEmpty());
    }

private:
    CatalogFixture m_f;
};

// A core application without a GUI provides the event loop that the QTRY waits and the fixture's
// replies need.
QTEST_GUILESS_MAIN(TestVariableProduct)
#include "tst_variable_product.moc"
