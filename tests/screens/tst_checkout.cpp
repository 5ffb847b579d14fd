/*
 * Drives the checkout flow through screen models bound to the root's shared checkout controller
 * and order placement. The form is built from a /checkoutPage answer and the shipping step from
 * /checkoutUserData. The checkout screen carries the gateways, the coupon and the wallet share,
 * and the thank-you screen follows. The fixture's recording peer answers, delays, fails or resets
 * each route, and the tests check the requests it saw, the navigator's stack, the errors and
 * successes shown, and the fake URL launcher. Running through them are checks that a model may be
 * destroyed mid-request while the controller or placement finishes the work, that an order goes
 * out once, and that JSON of unexpected shapes reads as empty text.
 */
#include "catalog_fixture.h"
#include "model_rows.h"
#include "controllers/auth_controller.h"
#include "controllers/cart_controller.h"
#include "controllers/checkout_controller.h"
#include "controllers/myaccount_controller.h"
#include "core/navigator.h"
#include "screens/checkout/checkout_form_model.h"
#include "screens/checkout/checkout_screen_model.h"
#include "screens/checkout/order_placement.h"
#include "screens/checkout/shipping_model.h"
#include "screens/checkout/thank_you_model.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJSEngine>
#include <QSignalSpy>

namespace {
// Builds one checkout field. A null required leaves the key out, so the form sees the flag missing
// rather than null. For example, ("Province", nullptr, "state", "THR") gives label, value "THR"
// and type "state" with no required key.
Json field(const char *label, Json required, const char *type, const char *value = "")
{
    Json f = {{"label", label}, {"value", value}, {"type", type}};
    if (!required.is_null()) {
        f["required"] = required;
    }
    return f;
}

// A "/checkoutPage" answer with the usual buyer's fields.
Json page()
{
    // Six fields, which the form shows in the order they are inserted here. Required is given as
    // true, missing, false and the text "yes". The field of type country is dropped by the form.
    // The state THR has exactly one city, tehran, so both drop-downs open on their first entry.
    Json fields = Json::object();
    fields["billing_first_name"] = field("First", true, "text", "Sara");
    fields["billing_country"] = field("Country", true, "country", "IR");
    fields["billing_state"] = field("Province", nullptr, "state", "THR");
    fields["billing_city"] = field("City", true, "city", "tehran");
    fields["billing_email"] = field("E-mail", false, "email");
    fields["billing_phone"] = field("Phone", "yes", "tel");
    // The wallet is given as a number and the controller reports it as the text "250000". The
    // first gateway is the wallet's own and has an empty icon.
    return {{"total_cart", "500,000"},
            {"states", Json::array({{{"label", "Tehran"}, {"value", "THR"}}, {{"label", "Fars"}, {"value", "FRS"}}})},
            {"cities", {{"THR", Json::array({{{"label", "Tehran city"}, {"value", "tehran"}}})},
                        {"FRS", Json::array({{{"label", "Shiraz"}, {"value", "shiraz"}}})}}},
            {"words", {{"complete_info", "Who gets it"}}},
            {"wallet", 250000},
            {"gateways", Json::array({{{"key", "WC_VELORA_WALLET"}, {"title", "Wallet"}, {"icon", ""}},
                                      {{"key", "cod"}, {"title", "Cash"}, {"icon", "http://shop/cod.png"}}})},
            {"can_partial_payment_wallet_zent", false},
            {"fields", fields}};
}

// A /checkoutUserData answer: "post" is preselected and the total becomes 545,000. The info holds
// a state code outside page()'s list and an empty phone, which the shipping screen shows as "_".
Json userData(Json options)
{
    return {{"options", std::move(options)},
            {"selected", "post"},
            {"total", "545,000"},
            {"info", {{"full_name", "Sara K"}, {"state", "XX"}, {"city", "Shiraz"}, {"postal_code", "12345"}, {"phone", ""}}},
            {"partial", ""}};
}

// One role of every row, in order.
QStringList column(const QAbstractItemModel &rows, const QByteArray &name)
{
    QStringList out;
    for (int row = 0; row < rows.rowCount(); ++row) {
        out << field(rows, row, name).toString();
    }
    return out;
}
} // namespace

class TestCheckout : public QObject
{
    Q_OBJECT

    CatalogFixture m_f;

    // Every model in a test binds to this one controller, and its state outlives the models.
    [[nodiscard]] CheckoutController *checkout() const { return &m_f.root->checkout(); }

    // Loads the form from page(), waits for the Form view and then clears the peer's record, so a
    // test counts only its own requests. The QTRY macro sits in a lambda because it returns from
    // the enclosing function on failure, and a bare return cannot compile in a function returning
    // unique_ptr.
    std::unique_ptr<CheckoutFormModel> openForm()
    {
        m_f.answer(QStringLiteral("/checkoutPage"), page());
        auto vm = std::make_unique<CheckoutFormModel>();
        vm->setCheckout(&m_f.root->checkout());
        vm->load();
        [&] { QTRY_COMPARE(vm->view(), CheckoutFormModel::Form); }();
        m_f.peer->clear();
        return vm;
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_f.setUp());
        // Every test runs signed in.
        m_f.root->auth().setIsLogin(true);
    }
    void cleanup() { m_f.tearDown(); }

    void fieldsFromThePage()
    {
        auto vm = openForm();
        // The country is neither shown nor sent; the shop's order is kept.
        const QAbstractItemModel &fields = *vm->fields();
        // Five keys with the country field gone, in the order page() inserted them.
        QCOMPARE(column(fields, "key"), (QStringList{QStringLiteral("billing_first_name"), QStringLiteral("billing_state"),
                                                     QStringLiteral("billing_city"), QStringLiteral("billing_email"),
                                                     QStringLiteral("billing_phone")}));
        QStringList required;
        for (int row = 0; row < fields.rowCount(); ++row) {
            required << (field(fields, row, "isRequired").toBool() ? QStringLiteral("y") : QStringLiteral("n"));
        }
        // required true, missing, true, false, "yes": only an exact false is optional.
        QCOMPARE(required, (QStringList{QStringLiteral("y"), QStringLiteral("y"), QStringLiteral("y"),
                                        QStringLiteral("n"), QStringLiteral("y")}));
        // The state comes from the field's value THR. The drop-down shows its label, and the city
        // list holds THR's single city.
        QCOMPARE(checkout()->selectedState(), QStringLiteral("THR"));
        QCOMPARE(vm->stateChoice(), QStringLiteral("Tehran"));
        QCOMPARE(vm->cityChoice(), QStringLiteral("tehran"));
        QCOMPARE(vm->cityOptions()->rowCount(), 1);
        QCOMPARE(checkout()->total(), QStringLiteral("500,000"));
        // The numeric wallet reads back as text.
        QCOMPARE(checkout()->wallet(), QStringLiteral("250000"));
        // Row 1 is a province drop-down and row 2 a city drop-down, following the field types
        // state and city.
        QCOMPARE(field(fields, 1, "input").toInt(), int(CheckoutFormModel::Province));
        QCOMPARE(field(fields, 2, "input").toInt(), int(CheckoutFormModel::City));
        // The drop-downs open on the entries the shop holds.
        QCOMPARE(vm->stateIndex(), 0);
        QCOMPARE(vm->cityIndex(), 0);
    }

    void provinceChoiceEmptiesTheCity()
    {
        auto vm = openForm();
        // textReset counts the times the form clears a field's text on its own.
        QSignalSpy reset(vm.get(), &CheckoutFormModel::textReset);
        // A pick outside the list, or on an entry without a drop-down, changes nothing.
        vm->select(1, 2);
        vm->select(0, 0);
        QCOMPARE(vm->text(0), QStringLiteral("Sara"));
        QCOMPARE(vm->text(1), QStringLiteral("THR"));
        // Choosing Fars sets the province text to its value FRS, empties the city and emits one
        // textReset. The city list now holds Fars' cities with nothing chosen (index -1).
        vm->select(1, 1); // Fars
        QCOMPARE(vm->stateIndex(), 1);
        QCOMPARE(checkout()->selectedState(), QStringLiteral("FRS"));
        QCOMPARE(vm->text(1), QStringLiteral("FRS"));
        QCOMPARE(vm->text(2), QString());
        QCOMPARE(reset.size(), 1);
        QCOMPARE(vm->cityChoice(), QString());
        QCOMPARE(column(*vm->cityOptions(), "label"), QStringList{QStringLiteral("Shiraz")});
        QCOMPARE(vm->cityIndex(), -1);
        // Picking the first city shows its label and stores its value shiraz as the field's text.
        vm->select(2, 0);
        QCOMPARE(vm->cityChoice(), QStringLiteral("Shiraz"));
        QCOMPARE(vm->text(2), QStringLiteral("shiraz"));
        QCOMPARE(vm->cityIndex(), 0);
    }

    void missingRequiredFieldsAreNamedAndNothingIsSent()
    {
        auto vm = openForm();
        // Rows 0 and 4 are the required first name and phone; row 3 is the optional e-mail.
        vm->setText(0, QString());
        vm->setText(4, QString());
        vm->setText(3, QString()); // optional
        vm->save();
        // The message lists the labels of the empty required fields in row order; the optional
        // e-mail is left out.
        QCOMPARE(m_f.errors(), QStringList{QStringLiteral("فیلد (های) First Phone  الزامی هستند. لطفا مقادیر معتبر وارد کنید. ")});
        m_f.settle();
        // A failed check sends nothing, even after settle.
        QVERIFY(m_f.peer->requests().isEmpty());

        vm->setText(0, QStringLiteral("  ")); // spaces count as filled
        vm->setText(4, QStringLiteral("0912"));
        // missingMessage is empty once every required field has some text.
        QVERIFY(vm->missingMessage().isEmpty());
        // paymentFields lists each shown field, five here, as key and value in row order, with the
        // value kept exactly as typed.
        const Json sent = vm->paymentFields();
        QCOMPARE(sent.size(), size_t(5));
        QCOMPARE(sent[0].dump(), std::string(R"({"key":"billing_first_name","value":"  "})"));
    }

    void saveLeadsToShippingOrStraightToCheckout_data()
    {
        QTest::addColumn<bool>("withMethods");
        QTest::addColumn<QString>("next");
        // Expected first screen after saving, by whether the answer offers shipping methods.
        QTest::newRow("methods offered") << true << "Shipping";
        QTest::newRow("nothing to ship") << false << "CheckoutScreen";
    }
    void saveLeadsToShippingOrStraightToCheckout()
    {
        QFETCH(bool, withMethods);
        auto vm = openForm();
        const Json methods = withMethods ? Json::array({{{"id", "post"}, {"name", "Post"}, {"cost", "45,000"}}}) : Json::array();
        m_f.answer(QStringLiteral("/checkoutUserData"), userData(methods));
        // The phone is required and empty in page(), so it must be filled before save will send.
        vm->setText(4, QStringLiteral("09120000000"));
        vm->save();
        // save turns sending on before the reply, and it stays on until the reply is read.
        QVERIFY(vm->sending());
        QTRY_VERIFY(!vm->sending());
        // screens() lists the stack, and the first entry is the screen saving led to.
        QTEST(Navigator::instance()->screens().value(0), "next");
        // The user data answer's total and selected method replace the page's.
        QCOMPARE(checkout()->total(), QStringLiteral("545,000"));
        QCOMPARE(checkout()->selectedShipping(), QStringLiteral("post"));
        // The form posts its fields as JSON text under paymentFields. The second entry is the
        // province, and it carries the code THR, not the label.
        const Json sent = *json::parse(m_f.peer->last().field(QStringLiteral("paymentFields")).toUtf8());
        QCOMPARE(json::text(sent[1], "value"), QStringLiteral("THR"));
    }

    void shippingScreen()
    {
        // Both answers are applied straight to the controller, with no request.
        checkout()->applyPage(page());
        checkout()->applyUserData(userData(Json::array({{{"id", "post"}, {"name", "Post"}, {"cost", "45,000"}},
                                                        {{"id", "courier"}, {"name", "Courier"}, {"cost", "70,000"}}})));
        ShippingModel vm;
        vm.setCheckout(&m_f.root->checkout());
        // The answer's selected "post" is preselected, so send is possible without a choice.
        QCOMPARE(vm.chosenId(), QStringLiteral("post")); // preselected, sendable at once
        QVERIFY(vm.canSend());
        // The unknown state XX and the empty phone both read as "_".
        QCOMPARE(vm.address().province, QStringLiteral("_"));
        QCOMPARE(vm.address().phone, QStringLiteral("_"));
        QCOMPARE(vm.header(), QStringLiteral("انتخاب شیوه حمل و نقل"));

        m_f.peer->route(QStringLiteral("/checkoutSetShipping"),
                        RecordingPeer::Reply::json(Json{{"status", true}, {"data", {{"total", "570,000"}, {"coupon", "OFF10"},
                                                                                     {"shipping", "70,000"}}}}));
        vm.choose(QStringLiteral("courier"));
        // Two sends in a row put out one request, because canSend falls at the first.
        vm.send();
        vm.send();
        QVERIFY(!vm.canSend());
        // On success the stack becomes the checkout screen alone.
        QTRY_COMPARE(Navigator::instance()->screens(), QStringList{QStringLiteral("CheckoutScreen")});
        QCOMPARE(m_f.peer->requests().size(), 1);
        QCOMPARE(m_f.peer->last().field(QStringLiteral("shipping")), QStringLiteral("courier"));
        // The answer's shipping cost and coupon are stored in the controller.
        QCOMPARE(checkout()->shippingCost(), QStringLiteral("70,000"));
        QCOMPARE(checkout()->coupon(), QStringLiteral("OFF10"));

        // The next checkout starts from a fresh shipping cost.
        checkout()->applyPage(page());
        // Applying a page resets the shipping cost to "0".
        QCOMPARE(checkout()->shippingCost(), QStringLiteral("0"));
    }

    // Each method keeps its place; a field that is missing or of another kind reads as empty
    // text, and an entry that is no object as a row of empty texts.
    void methodsAsTheyCome_data()
    {
        QTest::addColumn<QByteArray>("options");
        QTest::addColumn<QStringList>("shown"); // methodId|name|cost per row
        QTest::newRow("texts") << QByteArray(R"([{"id": "post", "name": "Post", "cost": "45,000"},)"
                                                R"( {"id": "bike", "name": "Bike", "cost": "9,000"}])")
                               << QStringList{"post|Post|45,000", "bike|Bike|9,000"};
        // Numbers read as their digits: id 7 and cost 45000.
        QTest::newRow("numbers") << QByteArray(R"([{"id": 7, "name": "Post", "cost": 45000}])") << QStringList{"7|Post|45000"};
        // Null, object and array values all read as empty text.
        QTest::newRow("fields of other kinds") << QByteArray(R"([{"id": null, "name": {"a": 1}, "cost": [1]}])")
                                               << QStringList{"||"};
        // A string entry still takes a row of empty texts, and the object keeps only its id.
        QTest::newRow("entry no object") << QByteArray(R"(["post", {"id": "bike"}])") << QStringList{"||", "bike||"};
        // An object instead of a list gives no rows.
        QTest::newRow("no list") << QByteArray(R"({"id": "post"})") << QStringList{};
    }
    void methodsAsTheyCome()
    {
        QFETCH(QByteArray, options);
        // Only the options key is given, and the rest of the user data is absent.
        checkout()->applyUserData(Json{{"options", Json::parse(options.constData())}});
        ShippingModel vm;
        vm.setCheckout(&m_f.root->checkout());
        const QAbstractItemModel &methods = *vm.methods();
        QStringList shown;
        for (int row = 0; row < methods.rowCount(); ++row) {
            shown << field(methods, row, "methodId").toString() + '|' + field(methods, row, "name").toString() + '|'
                    + field(methods, row, "cost").toString();
        }
        QTEST(shown, "shown");
    }

    // The same for the gateways; only the wallet's own gateway shows the balance, and one
    // without a picture gets the card.
    void gatewaysAsTheyCome_data()
    {
        QTest::addColumn<QByteArray>("gateways");
        QTest::addColumn<QStringList>("shown"); // key|title|walletLine|logo per row
        // Only the wallet gateway's row carries the 250000 balance from page(); the cash row's is
        // empty.
        QTest::newRow("texts") << QByteArray(R"([{"key": "cod", "title": "Cash", "icon": "http:\/\/shop\/cod.png"},)"
                                                R"( {"key": "WC_VELORA_WALLET", "title": "Wallet", "icon": "http:\/\/shop\/w.png"}])")
                               << QStringList{"cod|Cash||http://shop/cod.png", "WC_VELORA_WALLET|Wallet|250000|http://shop/w.png"};
        // An icon of another kind counts as no picture, so the built-in card image is used, and
        // key 5 reads as "5".
        QTest::newRow("fields of other kinds") << QByteArray(R"([{"key": 5, "title": null, "icon": {"src": "x"}}])")
                                               << QStringList{"5|||qrc:/Orvanta/assets/img/card.png"};
        // The number entry still takes a row; the object without title or icon shows the card
        // image.
        QTest::newRow("entry no object") << QByteArray(R"([7, {"key": "cod"}])")
                                         << QStringList{"|||qrc:/Orvanta/assets/img/card.png",
                                                        "cod|||qrc:/Orvanta/assets/img/card.png"};
    }
    void gatewaysAsTheyCome()
    {
        QFETCH(QByteArray, gateways);
        // page() supplies the wallet balance, and only its gateways are replaced.
        Json answer = page();
        answer["gateways"] = Json::parse(gateways.constData());
        checkout()->applyPage(answer);
        CheckoutScreenModel vm;
        vm.setCheckout(&m_f.root->checkout());
        vm.setOrders(&m_f.root->orders());
        const QAbstractItemModel &rows = *vm.gateways();
        QStringList shown;
        for (int row = 0; row < rows.rowCount(); ++row) {
            QStringList fields;
            for (const char *name : {"key", "title", "walletLine", "logo"}) {
                fields << field(rows, row, name).toString();
            }
            shown << fields.join('|');
        }
        QTEST(shown, "shown");
    }

    void shippingWithNothingChosen()
    {
        // The answer names no selected method, so nothing is chosen.
        checkout()->applyUserData(Json{{"options", Json::array({{{"id", "post"}}})}});
        ShippingModel vm;
        vm.setCheckout(&m_f.root->checkout());
        QVERIFY(!vm.canSend());
        // send does nothing while no method is chosen.
        vm.send();
        m_f.settle();
        QVERIFY(m_f.peer->requests().isEmpty());
    }

    void sendButtonState_data()
    {
        // enabled holds only with a gateway chosen and neither an order nor a coupon or wallet
        // request pending.
        QTest::addColumn<bool>("gateway");
        QTest::addColumn<bool>("sending");
        QTest::addColumn<bool>("busy");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("no gateway") << false << false << false << false;
        QTest::newRow("gateway chosen") << true << false << false << true;
        QTest::newRow("order on its way") << true << true << false << false;
        QTest::newRow("coupon or wallet on its way") << true << false << true << false;
    }
    void sendButtonState()
    {
        QFETCH(bool, gateway);
        QFETCH(bool, sending);
        QFETCH(bool, busy);
        checkout()->applyPage(page());
        // No request is ever answered, so sending and busy hold for the checks below.
        m_f.peer->setDefault(RecordingPeer::Reply::never());
        CheckoutScreenModel vm;
        vm.setCheckout(&m_f.root->checkout());
        vm.setOrders(&m_f.root->orders());
        if (gateway) {
            vm.selectGateWay(QStringLiteral("cod"));
        }
        if (busy) {
            // A pending coupon request makes the model busy.
            vm.applyCoupon(QStringLiteral("OFF10"));
        }
        if (sending) {
            vm.send();
        }
        QCOMPARE(vm.isSending(), sending);
        QCOMPARE(vm.isBusy(), busy);
        QTEST(vm.canSend(), "enabled");
    }

    void orderAnswers_data()
    {
        // A status of 0 routes a connection reset instead of a reply.
        QTest::addColumn<int>("status"); // 0: connection reset
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("screens");
        QTest::addColumn<int>("opened");
        QTest::addColumn<QString>("error");
        // A payment URL is opened once through the launcher, and the stack ends on Orders.
        QTest::newRow("online payment follows")
            << 200 << QByteArray(R"({"msg":"to the bank","data":{"payment":true,"url":"http:\/\/127.0.0.1:1\/pay\/x","orders":{"all":[]},"wallet":{"balance":"0"}}})")
            << QStringList{QStringLiteral("Orders")} << 1 << "";
        // Without payment the stack is Orders with ThankYou on top, and the ThankYou screen gets
        // the order.
        QTest::newRow("no payment needed")
            << 200 << QByteArray(R"({"msg":"placed","data":{"payment":false,"order":{"id":77},"orders":{"all":[{"id":77}]},"wallet":{}}})")
            << QStringList{QStringLiteral("Orders"), QStringLiteral("ThankYou")} << 0 << "";
        // A 200 answer with data null is a refusal: msg becomes the error and the stack stays on
        // checkout.
        QTest::newRow("refusal as a 200 answer") << 200 << QByteArray(R"({"msg":"Out of stock","data":null})")
                                                 << QStringList{QStringLiteral("CheckoutScreen")} << 0 << "Out of stock";
        // payment given as a string is no usable answer, so the generic connection error is shown.
        QTest::newRow("payment not a boolean") << 200 << QByteArray(R"({"msg":"","data":{"payment":"yes"}})")
                                               << QStringList{QStringLiteral("CheckoutScreen")} << 0
                                               << CatalogFixture::w("alert_error_connect");
        // Placed, but the address is refused: said, not silent ("*": any text).
        QTest::newRow("payment address not on the web")
            << 200 << QByteArray(R"({"msg":"","data":{"payment":true,"url":"file:\/\/\/etc\/passwd"}})")
            << QStringList{QStringLiteral("Orders")} << 0 << "*";
    }
    void orderAnswers()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QStringList, screens);
        QFETCH(QString, error);
        auto *cart = &m_f.root->cart();
        // A two-item cart and a coupon, so the test can see both cleared when the order is placed
        // and kept when it is not.
        cart->applyLoad(Json{{"total_cart", "100"}, {"item", 2}, {"cart", {{"5", {{"id", 5}, {"in_cart", 2}}}}}});
        checkout()->setCouponCode(QStringLiteral("OFF10"));
        // Checkout is on the stack before the send, so the navigation the result causes replaces
        // it.
        Navigator::instance()->push(Screen::Checkout);
        m_f.peer->route(QStringLiteral("/checkout"),
                        status ? RecordingPeer::Reply::json(body, status) : RecordingPeer::Reply::reset());
        CheckoutScreenModel vm;
        vm.setCheckout(&m_f.root->checkout());
        vm.setOrders(&m_f.root->orders());
        vm.selectGateWay(QStringLiteral("cod"));
        vm.send();
        vm.send(); // one press, one order
        QTRY_VERIFY(!vm.isSending());
        // A POST whose connection was reset may be resent by the network layer itself; the shop
        // refuses an order for a cart that is already ordered.
        if (status) {
            QCOMPARE(m_f.peer->requestsTo(QStringLiteral("/checkout")).size(), 1);
        }
        QCOMPARE(Navigator::instance()->screens(), screens);
        QTEST(int(m_f.fakes.urlLauncher->opened.size()), "opened");
        // Placed means the stack starts on Orders, which covers both the payment row and the
        // refused address row.
        const bool placed = screens.first() == QLatin1String("Orders");
        QCOMPARE(cart->itemCount(), placed ? 0 : 2);
        QCOMPARE(cart->cart().empty(), placed);
        QCOMPARE(m_f.root->cart().itemCount(), placed ? 0 : 2);
        QCOMPARE(checkout()->coupon(), placed ? QString() : QStringLiteral("OFF10"));
        // "*" accepts any single error text.
        if (error == QLatin1String("*")) {
            QCOMPARE(m_f.errors().size(), 1);
        } else {
            QCOMPARE(m_f.errors(), error.isEmpty() ? QStringList() : QStringList{error});
        }
        // After a placed order the send button stays off.
        QCOMPARE(vm.canSend(), !placed);
        if (screens.contains(QStringLiteral("ThankYou"))) {
            // The ThankYou screen's order argument holds id 77, and the account's orders list
            // comes from the answer's orders.all.
            QCOMPARE(Navigator::instance()->stack().last().args.value(QStringLiteral("order")).toMap().value(QStringLiteral("id")).toInt(), 77);
            QCOMPARE(json::text(json::at(m_f.root->account().orders(), "all")[0], "id"), QStringLiteral("77"));
        }
    }

    // An answer lost after the order went out: the cart and the orders say how it ended,
    // and nothing is sent twice.
    void lostAnswerIsSettledByTheShop_data()
    {
        // Each fault is tried with the shop's cart emptied (order in) and with two items still in
        // it (order not in).
        QTest::addColumn<QByteArray>("fault"); // what the order request ends in
        QTest::addColumn<int>("cartItems");    // what the shop's cart holds afterwards; -1: no answer
        QTest::addColumn<QStringList>("screens");
        QTest::addColumn<int>("stage");
        for (const char *fault : {"reset", "html", "cut off"}) {
            QTest::addRow("%s, order in", fault) << QByteArray(fault) << 0 << QStringList{QStringLiteral("Orders")}
                                                 << int(OrderPlacement::Idle);
            QTest::addRow("%s, order not in", fault) << QByteArray(fault) << 2
                                                     << QStringList{QStringLiteral("CheckoutScreen")}
                                                     << int(OrderPlacement::Idle);
        }
        // If /get_cart fails as well, the outcome stays Unsure.
        QTest::newRow("shop unreachable afterwards") << QByteArray("reset") << -1
                                                     << QStringList{QStringLiteral("CheckoutScreen")}
                                                     << int(OrderPlacement::Unsure);
    }
    void lostAnswerIsSettledByTheShop()
    {
        QFETCH(QByteArray, fault);
        QFETCH(int, cartItems);
        QFETCH(QStringList, screens);
        auto *cart = &m_f.root->cart();
        cart->applyLoad(Json{{"total_cart", "100"}, {"item", 2}, {"cart", {{"5", {{"id", 5}, {"in_cart", 2}}}}}});
        Navigator::instance()->push(Screen::Checkout);
        // An HTML page and a JSON text cut off mid-key are both answers that cannot be read.
        const auto order = fault == "reset"  ? RecordingPeer::Reply::reset()
                           : fault == "html" ? RecordingPeer::Reply::text("<html><body>Saved</body></html>")
                                             : RecordingPeer::Reply::text(R"({"msg":"placed","data":{"paym)");
        m_f.peer->route(QStringLiteral("/checkout"), order);
        // A cartItems of -1 fails /get_cart with status 0.
        if (cartItems < 0) {
            m_f.fail(QStringLiteral("/get_cart"), 0);
        } else {
            // An empty cart from the shop means the order went in.
            m_f.answer(QStringLiteral("/get_cart"), Json{{"total_cart", cartItems ? "100" : "0"}, {"item", cartItems},
                                                         {"cart", cartItems ? Json{{"5", {{"id", 5}, {"in_cart", 2}}}}
                                                                            : Json::object()}});
        }
        // The orders list reloaded once the order turns out placed; id 91 shows that it was
        // refreshed.
        m_f.answer(QStringLiteral("/myaccount/orders"), Json{{"orders", {{"all", Json::array({{{"id", 91}}})}}}});
        auto *placement = &m_f.root->orders();
        CheckoutScreenModel vm;
        vm.setCheckout(&m_f.root->checkout());
        vm.setOrders(&m_f.root->orders());
        vm.selectGateWay(QStringLiteral("cod"));
        vm.send();
        // Up to 10 s for the placement to settle, since it first asks /get_cart after the fault.
        QTRY_VERIFY_WITH_TIMEOUT(placement->stage() == OrderPlacement::Idle || placement->stage() == OrderPlacement::Unsure,
                                 10000);
        QTEST(int(placement->stage()), "stage");
        QCOMPARE(Navigator::instance()->screens(), screens);
        const bool placed = screens.first() == QLatin1String("Orders");
        // Locked while unsure; given back only when the shop says the order is not in.
        QCOMPARE(vm.canSend(), !placed && placement->stage() == OrderPlacement::Idle);
        QCOMPARE(cart->itemCount(), placed ? 0 : 2);
        if (placed) {
            QCOMPARE(json::text(json::at(m_f.root->account().orders(), "all")[0], "id"),
                     QStringLiteral("91"));
            // A placed order reports one success; one not placed reports one error.
            QCOMPARE(m_f.successes().size(), 1);
        } else {
            QCOMPARE(m_f.errors().size(), 1);
        }
        if (fault != "reset") { // a reset POST may be resent by the network layer itself
            QCOMPARE(m_f.peer->requestsTo(QStringLiteral("/checkout")).size(), 1);
        }
        if (placement->stage() == OrderPlacement::Unsure) {
            // The shop answers again: the order turns out placed.
            m_f.answer(QStringLiteral("/get_cart"), Json{{"total_cart", "0"}, {"item", 0}, {"cart", Json::object()}});
            // checkAgain asks /get_cart again; the now empty cart settles the order as placed and
            // moves the stack to Orders.
            placement->checkAgain();
            QTRY_COMPARE(Navigator::instance()->screens(), QStringList{QStringLiteral("Orders")});
            QCOMPARE(placement->stage(), OrderPlacement::Idle);
        }
    }

    // A refused connection means nothing was sent: the button comes back at once.
    void orderNotSentAtAll()
    {
        // Dropping the peer leaves nothing listening.
        m_f.peer.reset(); // nobody listens: the connection is refused
        Navigator::instance()->push(Screen::Checkout);
        CheckoutScreenModel vm;
        vm.setCheckout(&m_f.root->checkout());
        vm.setOrders(&m_f.root->orders());
        vm.selectGateWay(QStringLiteral("cod"));
        vm.send();
        QTRY_VERIFY(!vm.isSending());
        // The connection was refused, so nothing went out and the button is back at once with the
        // internet error.
        QVERIFY(vm.canSend());
        QCOMPARE(m_f.errors(), QStringList{m_f.w("error_internet")});
        QCOMPARE(Navigator::instance()->screens(), QStringList{QStringLiteral("CheckoutScreen")});
    }

    // One order at a time in the whole app, and its answer is carried out with its screen gone.
    void oneOrderForTheWholeApp()
    {
        m_f.root->cart().applyLoad(Json{{"total_cart", "100"}, {"item", 1}, {"cart", {{"5", {{"id", 5}}}}}});
        Navigator::instance()->push(Screen::Checkout);
        // A 300 ms delay keeps the order pending while a second model binds.
        m_f.peer->route(QStringLiteral("/checkout"),
                        RecordingPeer::Reply::json(QByteArray(R"({"msg":"placed","data":{"payment":false,"order":{"id":8}}})"))
                            .after(300));
        auto first = std::make_unique<CheckoutScreenModel>();
        first->setCheckout(&m_f.root->checkout());
        first->setOrders(&m_f.root->orders());
        first->selectGateWay(QStringLiteral("cod"));
        first->send();
        CheckoutScreenModel second;
        second.setCheckout(&m_f.root->checkout());
        second.setOrders(&m_f.root->orders());
        second.selectGateWay(QStringLiteral("cod"));
        // The second model sees the first model's order through the shared placement: sending, and
        // not sendable.
        QVERIFY(second.isSending());
        QVERIFY(!second.canSend());
        // This send is ignored, so still only one order request is made.
        second.send();
        // Destroying the first model mid-request must not stop the placement from carrying out the
        // answer.
        first.reset(); // the screen is gone; the order is not
        QTRY_COMPARE(Navigator::instance()->screens(), (QStringList{QStringLiteral("Orders"), QStringLiteral("ThankYou")}));
        QCOMPARE(m_f.peer->requestsTo(QStringLiteral("/checkout")).size(), 1);
        // The answer's effect reaches the shared cart even with the screen gone.
        QCOMPARE(m_f.root->cart().itemCount(), 0);
    }

    // The browser cannot open the payment page: the shopper is told, and can pay or copy later.
    void paymentPageThatWillNotOpen()
    {
        // The launcher reports failure, so opening the payment page fails and one error is shown.
        m_f.fakes.urlLauncher->works = false;
        Navigator::instance()->push(Screen::Checkout);
        m_f.peer->route(QStringLiteral("/checkout"),
                        RecordingPeer::Reply::json(QByteArray(R"({"data":{"payment":true,"url":"http:\/\/127.0.0.1:1\/pay\/x"}})")));
        CheckoutScreenModel vm;
        vm.setCheckout(&m_f.root->checkout());
        vm.setOrders(&m_f.root->orders());
        vm.selectGateWay(QStringLiteral("bank"));
        vm.send();
        auto *placement = &m_f.root->orders();
        // payUrl keeps the address, so the shopper can pay or copy it later.
        QTRY_COMPARE(placement->payUrl(), QUrl(QStringLiteral("http://127.0.0.1:1/pay/x")));
        QCOMPARE(m_f.errors().size(), 1);
        m_f.fakes.urlLauncher->works = true;
        // pay tries the launcher again, and this time it works.
        placement->pay();
        QCOMPARE(m_f.fakes.urlLauncher->opened.size(), 1);
        // copyPayLink puts the address on the system clipboard.
        placement->copyPayLink();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("http://127.0.0.1:1/pay/x"));
    }

    void couponAnswers()
    {
        checkout()->applyPage(page());
        CheckoutScreenModel vm;
        vm.setCheckout(&m_f.root->checkout());
        vm.setOrders(&m_f.root->orders());
        // The coupon switch starts off with no code held.
        QVERIFY(!vm.couponOn());
        // An empty code never goes out.
        vm.setCouponOn(true);
        // A code of a single space counts as empty and is never sent.
        vm.applyCoupon(QStringLiteral(" "));
        QVERIFY(!vm.isBusy());
        m_f.settle();
        QVERIFY(m_f.peer->requests().isEmpty());
        // Refused by the shop: the total at the top of the answer, and its reason.
        m_f.peer->route(QStringLiteral("/checkoutApplyCoupon"),
                        RecordingPeer::Reply::json(Json{{"status", false}, {"data", "Expired"}, {"total", "499,000"}}));
        vm.setCouponOn(true);
        QVERIFY(vm.couponOn());
        vm.applyCoupon(QStringLiteral("SUMMER20"));
        QVERIFY(vm.isBusy());
        // The second code is ignored while the first request is pending, so one request is made.
        vm.applyCoupon(QStringLiteral("OFF10")); // ignored while one is on its way
        QTRY_VERIFY(!vm.isBusy());
        QCOMPARE(m_f.peer->requests().size(), 1);
        // The refusal carries the total at the top level; it becomes the controller's total and
        // the screen's.
        QCOMPARE(vm.totalText(), QStringLiteral("499,000"));
        QCOMPARE(checkout()->total(), QStringLiteral("499,000"));
        QCOMPARE(m_f.errors(), QStringList{QStringLiteral("Expired")});
        // A refused code is not kept.
        QCOMPARE(checkout()->coupon(), QString());

        // When the code is accepted, the new total is read from inside data.
        m_f.peer->route(QStringLiteral("/checkoutApplyCoupon"),
                        RecordingPeer::Reply::json(Json{{"status", true}, {"data", {{"total", "450,000"}}}}));
        vm.applyCoupon(QStringLiteral("OFF10"));
        QTRY_COMPARE(checkout()->coupon(), QStringLiteral("OFF10"));
        QCOMPARE(vm.totalText(), QStringLiteral("450,000"));

        // Switching off clears the code at once; a failed removal puts the switch back.
        m_f.fail(QStringLiteral("/checkoutRemoveCoupon"), 0);
        // Switching off clears the code and the switch at once, before any reply.
        vm.setCouponOn(false);
        QCOMPARE(checkout()->coupon(), QString());
        QCOMPARE(vm.couponText(), QString());
        QVERIFY(!vm.couponOn());
        QTRY_VERIFY(!vm.isBusy());
        // The failed removal brings back both the switch and the code, with the internet error.
        QVERIFY(vm.couponOn());
        QCOMPARE(checkout()->coupon(), QStringLiteral("OFF10"));
        QCOMPARE(m_f.errors().last(), m_f.w("error_internet"));

        m_f.peer->route(QStringLiteral("/checkoutRemoveCoupon"),
                        RecordingPeer::Reply::json(Json{{"status", true}, {"data", {{"total", "500,000"}}}}));
        vm.setCouponOn(false);
        QTRY_VERIFY(!vm.isBusy());
        QVERIFY(!vm.couponOn());
        // A successful removal keeps the switch off and takes the total from the answer.
        QCOMPARE(vm.totalText(), QStringLiteral("500,000"));
    }

    // The total has one holder, the checkout: the screen shows what it holds, also when an
    // answer read elsewhere (the shipping step, a sign-out) changes it.
    void totalIsTheCheckouts()
    {
        checkout()->applyPage(page());
        CheckoutScreenModel vm;
        // Unbound, the screen's total reads empty.
        QCOMPARE(vm.totalText(), QString());
        vm.setCheckout(&m_f.root->checkout());
        QCOMPARE(vm.totalText(), checkout()->total());
        QSignalSpy shown(&vm, &CheckoutScreenModel::totalTextChanged);
        // A shipping answer applied to the controller reaches the screen with one change signal.
        checkout()->applyShipping(Json{{"total", "430,000"}, {"coupon", ""}, {"shipping", "30,000"}});
        QCOMPARE(vm.totalText(), QStringLiteral("430,000"));
        QCOMPARE(shown.size(), 1);
        // clearUserState resets the total to "0", which is the second signal.
        checkout()->clearUserState();
        QCOMPARE(vm.totalText(), QStringLiteral("0"));

        // Unbinding reads empty and signals a third time. Later controller changes no longer reach
        // the screen, so the count stays at three.
        vm.setCheckout(nullptr);
        checkout()->applyShipping(Json{{"total", "410,000"}});
        QCOMPARE(vm.totalText(), QString());
        QCOMPARE(shown.size(), 3);
    }

    void walletShare()
    {
        checkout()->applyPage(page());
        // A non-empty partial text makes the partial payment available, and the switch opens on.
        checkout()->applyUserData(Json{{"total", "500,000"}, {"partial", "Up to 250,000 from the wallet"}});
        QVERIFY(checkout()->canPartialPayment());
        CheckoutScreenModel vm;
        vm.setCheckout(&m_f.root->checkout());
        vm.setOrders(&m_f.root->orders());
        QVERIFY(vm.partialOn());
        // The wallet gateway shows the balance; a gateway without a picture gets the card.
        const QAbstractItemModel &gateways = *vm.gateways();
        // Gateway 0 is the wallet's and has no icon, so it shows the balance and the card image.
        QCOMPARE(field(gateways, 0, "walletLine").toString(), QStringLiteral("250000"));
        QCOMPARE(field(gateways, 0, "logo").toString(), QStringLiteral("qrc:/Orvanta/assets/img/card.png"));
        QCOMPARE(field(gateways, 1, "walletLine").toString(), QString());

        // /wallet/remove fails with status 500.
        m_f.fail(QStringLiteral("/wallet/remove"), 500);
        // Switching off shows off at once, before the reply.
        vm.setPartialOn(false);
        QVERIFY(!vm.partialOn());
        vm.setPartialOn(true); // ignored while the removal is on its way
        QTRY_VERIFY(!vm.isBusy());
        QVERIFY(vm.partialOn()); // failed: back on
        // One request only: the switch back on was dropped while the removal was pending.
        QCOMPARE(m_f.peer->requests().size(), 1);
        // A 500 shows the connect alert, not the internet error.
        QCOMPARE(m_f.errors(), QStringList{m_f.w("alert_error_connect")});

        m_f.answer(QStringLiteral("/wallet/remove"), Json{{"total", "500,000"}});
        vm.setPartialOn(false);
        QTRY_VERIFY(!vm.isBusy());
        QVERIFY(!vm.partialOn());
        // Applying the share takes the total and message from the answer.
        m_f.answer(QStringLiteral("/wallet/apply"), Json{{"total", "250,000"}, {"message", "250,000 from the wallet"}});
        vm.setPartialOn(true);
        QTRY_VERIFY(!vm.isBusy());
        QCOMPARE(vm.totalText(), QStringLiteral("250,000"));
        QCOMPARE(checkout()->partialMessage(), QStringLiteral("250,000 from the wallet"));

        // The switch says what the shop charges: a next checkout without the share offered
        // starts off, though the last share's text is kept.
        checkout()->applyUserData(Json{{"total", "500,000"}, {"partial", ""}});
        CheckoutScreenModel next;
        next.setCheckout(&m_f.root->checkout());
        next.setOrders(&m_f.root->orders());
        QVERIFY(!next.partialOn());
        QVERIFY(!checkout()->partialMessage().isEmpty());
    }

    void thankYouFallbacks()
    {
        ThankYouModel thanks;
        thanks.setCheckout(&m_f.root->checkout());
        // With no words from the shop, the built-in thanks text shows.
        QCOMPARE(thanks.thanks(), QStringLiteral("متشکریم. سفارش شما با موفقیت دریافت شد."));
        // Binding the same controller again keeps that text.
        thanks.setCheckout(checkout());
        QCOMPARE(thanks.thanks(), QStringLiteral("متشکریم. سفارش شما با موفقیت دریافت شد."));
        QCOMPARE(thanks.buttonText(), QStringLiteral("برو به سفارشات من"));
        // An order_thankyou word replaces the built-in text.
        checkout()->applyPage(Json{{"words", {{"order_thankyou", "Thanks!"}}}});
        QCOMPARE(thanks.thanks(), QStringLiteral("Thanks!"));
        // The card shows the placed order the screen was opened with, handed over by QML as a
        // script object (where a whole number has become a double); an answer without one
        // leaves it empty.
        QJSEngine js;
        const Json placedOrder = {{"id", 1042}, {"total", "1,000"}};
        // The id crosses a script value and turns into a double, yet it still reads as "1042" with
        // no decimals.
        thanks.setSource(QVariant::fromValue(js.toScriptValue(json::toVariant(placedOrder))));
        QCOMPARE(thanks.order().number, QStringLiteral("1042"));
        QCOMPARE(thanks.order().total, QStringLiteral("1,000"));
        // An empty source clears the order card.
        thanks.setSource(QVariant());
        QCOMPARE(thanks.order().number, QString());
        QCOMPARE(thanks.order().total, QString());
        // After an order the list sits under the thanks; opened elsewhere, it is pushed.
        const QVariantMap placed{{QStringLiteral("order"), QVariantMap{{QStringLiteral("id"), 7}}}};
        // With Orders under ThankYou, goToOrders goes back to it instead of pushing another.
        Navigator::instance()->push(Screen::Orders);
        Navigator::instance()->push(Screen::ThankYou, placed);
        ThankYouModel::goToOrders();
        QTRY_COMPARE(Navigator::instance()->screens(), QStringList{QStringLiteral("Orders")});
        // With ThankYou alone on the stack, goToOrders pushes Orders on top.
        Navigator::instance()->clearAndPush(Screen::ThankYou, placed);
        ThankYouModel::goToOrders();
        QCOMPARE(Navigator::instance()->screens(), (QStringList{QStringLiteral("ThankYou"), QStringLiteral("Orders")}));
    }

    // The screens' texts: the shop's word when it sends one (even empty, or a number), the
    // screen's own text when it leaves the word out, sends null, or sends no words at all.
    void checkoutWords_data()
    {
        QTest::addColumn<QByteArray>("words");
        QTest::addColumn<QString>("coupon");
        QTest::addColumn<QString>("province");
        QTest::newRow("sent") << QByteArray(R"({"coupon": "Code", "province": "Region"})") << "Code" << "Region";
        // The built-in province text is empty, so only the coupon shows its fallback.
        QTest::newRow("left out") << QByteArray("{}") << "کد تخفیف" << "";
        QTest::newRow("null") << QByteArray(R"({"coupon": null})") << "کد تخفیف" << "";
        QTest::newRow("empty") << QByteArray(R"({"coupon": ""})") << "" << "";
        // A number reads as its text; an object, as for province, falls back to the built-in text.
        QTest::newRow("number") << QByteArray(R"({"coupon": 5, "province": {"a": 1}})") << "5" << "";
        QTest::newRow("no object") << QByteArray(R"(["coupon"])") << "کد تخفیف" << "";
    }
    void checkoutWords()
    {
        QFETCH(QByteArray, words);
        // Each applyPage emits pageChanged once.
        QSignalSpy changed(checkout(), &CheckoutController::pageChanged);
        checkout()->applyPage(Json{{"words", *json::parse(words)}});
        QCOMPARE(changed.size(), 1);
        // words is read through the property system as a CheckoutWords value.
        const auto shown = checkout()->property("words").value<CheckoutWords>();
        QTEST(shown.coupon, "coupon");
        QTEST(shown.province, "province");
        // A word the answer never names keeps its built-in text.
        QCOMPARE(shown.yourBill, QStringLiteral("صورتحساب شما"));
    }

    void signOutClearsThePersonsData()
    {
        // The full page, the user data and a coupon are set first, so each value checked below had
        // been filled before it was cleared.
        checkout()->applyPage(page());
        checkout()->applyUserData(userData(Json::array()));
        checkout()->setCouponCode(QStringLiteral("OFF10"));
        checkout()->clearUserState();
        QVERIFY(checkout()->fields().empty());
        QVERIFY(checkout()->info().empty());
        QVERIFY(checkout()->selectedState().isEmpty());
        QVERIFY(checkout()->coupon().isEmpty());
        // The wallet goes back to "0", not to empty.
        QCOMPARE(checkout()->wallet(), QStringLiteral("0"));
        QVERIFY(checkout()->partialMessage().isEmpty());
    }

    void closedMidRequest()
    {
        // Every route answers after 100 ms with empty data, so each model below is destroyed while
        // its request is pending.
        m_f.peer->setDefault(RecordingPeer::Reply::json(Json{{"data", {}}}).after(100));
        {
            CheckoutFormModel form;
            form.setCheckout(&m_f.root->checkout());
            form.load();
            // Each block waits for its own request to go out before its model is destroyed, so the
            // count grows by one per block.
            QVERIFY(m_f.peer->waitForRequests(1));
        }
        checkout()->applyPage(page());
        {
            CheckoutScreenModel vm;
            vm.setCheckout(&m_f.root->checkout());
            vm.setOrders(&m_f.root->orders());
            vm.selectGateWay(QStringLiteral("cod"));
            // The coupon request is the second one out.
            vm.applyCoupon(QStringLiteral("A"));
            QVERIFY(m_f.peer->waitForRequests(2));
        }
        {
            CheckoutScreenModel vm;
            vm.setCheckout(&m_f.root->checkout());
            vm.setOrders(&m_f.root->orders());
            vm.selectGateWay(QStringLiteral("cod"));
            // The order is the third request, sent just before the screen goes away.
            vm.send();
            QVERIFY(m_f.peer->waitForRequests(3));
        }
        // A selected method is needed before the shipping model's send will go out.
        checkout()->applyUserData(userData(Json::array({{{"id", "post"}}})));
        {
            ShippingModel vm;
            vm.setCheckout(&m_f.root->checkout());
            vm.send();
            QVERIFY(m_f.peer->waitForRequests(4));
        }
        // The four late replies have all come in after their models were destroyed.
        QVERIFY(m_f.repliesEnded());
        // None of the late answers pushed a screen.
        QVERIFY(Navigator::instance()->screens().isEmpty());
    }
};

// A GUI application is created here because the tests use the clipboard.
QTEST_MAIN(TestCheckout)
#include "tst_checkout.moc"
