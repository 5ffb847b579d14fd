/*
 * Tests the cart screen model, the quick-add model and the shared CartController against canned
 * answers. It covers when plus may send, given stock, one-per-order and variable flags, that only
 * one quantity change is in flight at a time, how answers rebuild the line list, load failure and
 * retry, the web checkout link, and how start-up data, sign-in and sign-out set or clear the cart.
 * item builds a product entry with defaults that each test can override. cartOf keys entries by id
 * text, the way the cart answer does. openWith loads a screen with a given cart and clears the
 * request log, so a test sees only its own requests. init signs in and defines words, so adds are
 * not sent to the sign-in screen.
 */
#include "catalog_fixture.h"
#include "controllers/auth_controller.h"
#include "controllers/cart_controller.h"
#include "core/navigator.h"
#include "shop_entries.h"
#include "screens/checkout/cart_screen_model.h"
#include "screens/checkout/checkout_links.h"
#include "screens/checkout/quick_add_cart_model.h"
#include "screens/splash/startup_data.h"

#include <QPointer>

namespace {
// By default, stock is null (no limit), the item is neither one-per-order nor variable, and it has
// no discount. Keys in extra replace these.
Json item(int id, int inCart, Json extra = Json::object())
{
    Json it = {{"id", id},          {"title", "Item " + std::to_string(id)},
               {"img", "http://shop/img/" + std::to_string(id) + ".png"},
               {"variations", Json::array()},
               {"discount", 0},     {"sell_price", "100,000"},
               {"in_cart", inCart}, {"stock", nullptr},
               {"sold_indivisually", false}, {"variable", false}};
    // Each key of extra overwrites or adds the same key in the entry.
    for (auto it2 = extra.begin(); it2 != extra.end(); ++it2) {
        it[it2.key()] = it2.value();
    }
    return it;
}

// Keys each entry by its id as text, so item(5, …) sits under "5". A repeated id keeps the last
// entry.
Json cartOf(std::initializer_list<Json> items)
{
    Json cart = Json::object();
    for (const Json &i : items) {
        // json::text turns a numeric id into its text form for the key.
        cart[json::text(i, "id").toStdString()] = i;
    }
    return cart;
}

} // namespace

class TestCart : public QObject
{
    Q_OBJECT

    CatalogFixture m_f;

    // The controller shared by every screen and by the quick-add model in the fixture's root.
    [[nodiscard]] CartController *cart() const { return &m_f.root->cart(); }

    // A cart screen showing `items` after its first load.
    std::unique_ptr<CartScreenModel> openWith(std::initializer_list<Json> items, int count = 3)
    {
        // "item" is the count the controller keeps as itemCount after a load, and "total_cart"
        // becomes cartTotal.
        m_f.answer(QStringLiteral("/get_cart"), Json{{"total_cart", "300,000"}, {"item", count}, {"cart", cartOf(items)}});
        auto vm = std::make_unique<CartScreenModel>();
        vm->setHome(&m_f.root->home());
        vm->setCart(&m_f.root->cart());
        vm->load();
        // QTRY_COMPARE returns from its function on failure, which a function returning a value
        // cannot do, so it runs inside a void lambda.
        [&] { QTRY_COMPARE(vm->view(), CartScreenModel::Items); }();
        // The load's request is forgotten, so a test's request counts start at zero.
        m_f.peer->clear();
        return vm;
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_f.setUp());
        // Each word reads "w:" plus its key, so a test can tell which word was shown.
        for (const char *key : {"cart", "price", "price_d", "cart_total", "continuation"}) {
            putWord(m_f.root->home(), key, std::string("w:") + key);
        }
        // Signed in, so cart changes are sent rather than sent to sign-in.
        m_f.root->auth().setIsLogin(true);
    }
    void cleanup() { m_f.tearDown(); }

    // Whether plus sends, refuses with a word, or does nothing, by the item's rules.
    void plusRule_data()
    {
        QTest::addColumn<QByteArray>("stock");
        QTest::addColumn<int>("inCart");
        QTest::addColumn<bool>("soldOnce");
        QTest::addColumn<bool>("variable");
        // sent is the quantity text expected in /cart/update.
        QTest::addColumn<QString>("sent"); // empty: nothing sent
        QTest::addColumn<QStringList>("errors");
        const QStringList none;
        const QStringList more{CatalogFixture::w("alert_error_more")};
        // No stock limit: 7 in the cart, so plus sends "8".
        QTest::newRow("stock missing") << QByteArray("null") << 7 << false << false << "8" << none;
        QTest::newRow("below the stock") << QByteArray("3") << 2 << false << false << "3" << none;
        // At the stock: refused with alert_error_more, and nothing sent.
        QTest::newRow("at the stock") << QByteArray("3") << 3 << false << false << "" << more;
        // A stock given as the text "3" is compared as the number 3.
        QTest::newRow("stock as text, at it") << QByteArray(R"("3")") << 3 << false << false << "" << more;
        // One per order and not variable: there is no plus button, so neither a request nor a
        // word.
        QTest::newRow("one per order, simple: no plus") << QByteArray("null") << 1 << true << false << "" << none;
        // Variable overrides one per order: 1 in the cart sends "2".
        QTest::newRow("one per order, variable: plus works") << QByteArray("null") << 1 << true << true << "2" << none;
        // A variable item still honours its stock.
        QTest::newRow("variable at the stock") << QByteArray("1") << 1 << false << true << "" << more;
    }
    void plusRule()
    {
        QFETCH(QByteArray, stock);
        QFETCH(int, inCart);
        QFETCH(bool, soldOnce);
        QFETCH(bool, variable);
        QFETCH(QString, sent);
        // json::parse returns an optional; each data row holds valid JSON.
        const Json it = item(5, inCart, {{"stock", *json::parse(stock)}, {"sold_indivisually", soldOnce}, {"variable", variable}});
        auto vm = openWith({it});
        // PlusAbsent only for one-per-order items that are not variable.
        QCOMPARE(vm->lines()->plus(0) == CartLines::PlusAbsent, soldOnce && !variable);
        // The answer is set before increase, so when a request goes out it gets the new count
        // inCart + 1.
        m_f.answer(QStringLiteral("/cart/update"),
                   Json{{"total", "1"}, {"total_cart", inCart + 1}, {"cart", cartOf({item(5, inCart + 1)})}});
        vm->increase(0);
        if (sent.isEmpty()) {
            // A refused plus never turns busy. settle runs pending events before checking that
            // nothing was sent.
            QVERIFY(!vm->busy());
            m_f.settle();
            QVERIFY(m_f.peer->requests().isEmpty());
        } else {
            // A sent plus turns busy at once and stays so until the answer.
            QVERIFY(vm->busy());
            QVERIFY(m_f.peer->waitForRequests(1));
            QCOMPARE(m_f.peer->last().field(QStringLiteral("quantity")), sent);
            QTRY_VERIFY(!vm->busy());
            // The line's count follows the answer.
            QCOMPARE(vm->lines()->inCart(0), inCart + 1);
        }
        // Errors are checked in both branches: none after a send, and the word after a refusal.
        QTEST(m_f.errors(), "errors");
    }

    void deleteSendsZeroAndRebuildsTheList()
    {
        auto vm = openWith({item(5, 5), item(9, 1)}, 6);
        // Right after a load the count is the answer's "item", here 6.
        QCOMPARE(cart()->itemCount(), 6); // after a load: `item`
        m_f.answer(QStringLiteral("/cart/update"),
                   Json{{"total", "100,000"}, {"total_cart", 1}, {"cart", cartOf({item(9, 1)})}});
        // remove sends the row's product with quantity 0.
        vm->remove(0);
        QTRY_VERIFY(!vm->busy());
        const auto sent = m_f.peer->last();
        QCOMPARE(sent.field(QStringLiteral("product_id")), QStringLiteral("5"));
        QCOMPARE(sent.field(QStringLiteral("quantity")), QStringLiteral("0"));
        // The answer's cart no longer holds id 5, so the list is rebuilt from it, and cartTotal
        // takes the answer's "total".
        QCOMPARE(vm->lines()->count(), 1);
        QCOMPARE(vm->lines()->itemId(0), QStringLiteral("9"));
        QCOMPARE(vm->cartTotal(), QStringLiteral("100,000"));
        // After a change the count (the badge) is the answer's `total_cart`, and the cart record follows.
        QCOMPARE(cart()->itemCount(), 1);
        QVERIFY(!cart()->cart().contains("5"));

        // An answer with no "cart" empties the list, and the view turns Empty.
        m_f.answer(QStringLiteral("/cart/update"), Json{{"total", "0"}, {"total_cart", 0}});
        vm->decrease(0);
        QTRY_COMPARE(vm->view(), CartScreenModel::Empty);
    }

    void minusKeepsTheCardAndAnAnswerWithoutTheItemRebuilds()
    {
        auto vm = openWith({item(5, 3), item(9, 1)});
        m_f.answer(QStringLiteral("/cart/update"),
                   Json{{"total", "200,000"}, {"total_cart", 3}, {"cart", cartOf({item(5, 2), item(9, 1)})}});
        // Minus from 3 sends "2", and the row keeps its place.
        vm->decrease(0);
        QTRY_VERIFY(!vm->busy());
        QCOMPARE(m_f.peer->last().field(QStringLiteral("quantity")), QStringLiteral("2"));
        QCOMPARE(vm->lines()->inCart(0), 2);
        QCOMPARE(vm->lines()->count(), 2);

        // The shop dropped the item (sold out meanwhile): the list follows the answer.
        m_f.answer(QStringLiteral("/cart/update"),
                   Json{{"total", "100,000"}, {"total_cart", 1}, {"cart", cartOf({item(9, 1)})}});
        // Increase on id 5 is answered with a cart without it, so that row is dropped.
        vm->increase(0);
        QTRY_VERIFY(!vm->busy());
        QCOMPARE(vm->lines()->count(), 1);
        QCOMPARE(vm->lines()->itemId(0), QStringLiteral("9"));
    }

    // Two absolute quantities racing would lose one: while one is in flight the others wait.
    void oneChangeAtATime()
    {
        // input_cart lets lines take a typed quantity.
        putSetting(m_f.root->home(), "input_cart", true);
        auto vm = openWith({item(5, 2)});
        // The answer is nested under "data" and delayed 150 ms, so every call after the first
        // arrives while it is in flight.
        m_f.peer->route(QStringLiteral("/cart/update"),
                        RecordingPeer::Reply::json(Json{{"data", {{"total", "1"}, {"total_cart", 3},
                                                                  {"cart", cartOf({item(5, 3)})}}}}).after(150));
        vm->increase(0);
        vm->increase(0);
        vm->decrease(0);
        vm->remove(0);
        vm->editQuantity(0, QStringLiteral("9"));
        vm->submitQuantity(0, QStringLiteral("9"));
        // The submitted "9" was refused while busy, so the field shows the in-cart count 2 again.
        QCOMPARE(vm->lines()->quantityText(0), QStringLiteral("2")); // the typed text went back
        // Continuing to checkout is refused while busy too, so nothing is pushed.
        vm->continueCheckout();
        QTRY_VERIFY(!vm->busy());
        QCOMPARE(m_f.peer->requests().size(), 1);
        // Only the first increase took effect: the answer's 3.
        QCOMPARE(vm->lines()->inCart(0), 3);
        QCOMPARE(Navigator::instance()->depth(), 0);
    }

    void typedQuantity_data()
    {
        QTest::addColumn<int>("status"); // 0: connection reset
        QTest::addColumn<QString>("field");
        QTest::newRow("accepted: the list follows the answer") << 200 << "4";
        QTest::newRow("refused: the field goes back") << 500 << "2";
        QTest::newRow("no answer: the field goes back") << 0 << "2";
        // Refused here with the word "+" gives at the limit; nothing is sent.
        QTest::newRow("beyond the stock") << -1 << "2";
    }
    void typedQuantity()
    {
        QFETCH(int, status);
        putSetting(m_f.root->home(), "input_cart", true);
        // Only the beyond-the-stock row sets a stock; the others have no limit.
        auto vm = openWith({item(5, 2, {{"stock", status < 0 ? Json(3) : Json()}})});
        // With input_cart on and the item not one-per-order, the line takes typed input.
        QVERIFY(vm->lines()->data(vm->lines()->index(0), CartLines::TypedRole).toBool());
        if (status == 200) {
            m_f.answer(QStringLiteral("/cart/update"),
                       Json{{"total", "4"}, {"total_cart", 4}, {"cart", cartOf({item(5, 4)})}});
        } else if (status >= 0) {
            m_f.fail(QStringLiteral("/cart/update"), status);
        }
        // The typed value is the Persian-script digit four. It is accepted and sent as typed.
        vm->editQuantity(0, QStringLiteral("۴"));
        vm->submitQuantity(0, QStringLiteral("۴"));
        QTRY_VERIFY(!vm->busy());
        // On success the field shows the answer's 4; on failure it goes back to 2.
        QTEST(vm->lines()->quantityText(0), "field");
        if (status < 0) {
            m_f.settle();
            QVERIFY(m_f.peer->requestsTo(QStringLiteral("/cart/update")).isEmpty());
            // Refused locally with the same word that plus gives at the limit.
            QCOMPARE(m_f.errors(), QStringList{m_f.w("alert_error_more")});
            return;
        }
        QCOMPARE(m_f.peer->last().field(QStringLiteral("quantity")), QStringLiteral("۴")); // sent as typed
    }

    void oneItemPerOrderShowsItsQuantityAsText()
    {
        putSetting(m_f.root->home(), "input_cart", true);
        auto vm = openWith({item(5, 1, {{"sold_indivisually", true}}), item(6, 1, {{"discount", 10}}),
                            item(7, 1, {{"discount", "17"}}), item(8, 1, {{"discount", "0"}})});
        const auto *lines = vm->lines();
        // A one-per-order item is never typed, even with input_cart on.
        QVERIFY(!lines->data(lines->index(0), CartLines::TypedRole).toBool());
        QVERIFY(lines->data(lines->index(1), CartLines::TypedRole).toBool());
        // OnSale is true for a non-zero discount. The number 10 counts, and so does the text "17".
        QVERIFY(!lines->data(lines->index(0), CartLines::OnSaleRole).toBool());
        QVERIFY(lines->data(lines->index(1), CartLines::OnSaleRole).toBool());
        // A discount sent as text is the number it says.
        QVERIFY(lines->data(lines->index(2), CartLines::OnSaleRole).toBool());
        // The text "0" counts as no discount.
        QVERIFY(!lines->data(lines->index(3), CartLines::OnSaleRole).toBool());
    }

    void itemCardTexts()
    {
        // An img of "none" shows no image. A variation with a name reads "name : value", and one
        // without reads its value only.
        auto vm = openWith({item(5, 1, {{"img", "none"},
                                        {"variations", Json::array({{{"name", "Colour"}, {"value", "Red"}},
                                                                    {{"value", "XL"}}})}})});
        const auto *lines = vm->lines();
        QCOMPARE(lines->data(lines->index(0), CartLines::ImageRole).toString(), QString());
        QCOMPARE(lines->data(lines->index(0), CartLines::VariationsRole).toStringList(),
                 (QStringList{QStringLiteral("Colour : Red"), QStringLiteral("XL")}));
    }

    void emptyCartWithSuggestions()
    {
        // No "cart" and 0 items, with "prod_products", gives the Empty view with suggestions.
        m_f.answer(QStringLiteral("/get_cart"),
                   Json{{"total_cart", "0"}, {"item", 0},
                        {"prod_products", {{"title", "You may like"}, {"products", Json::array({{{"id", 1}}})}}}});
        CartScreenModel vm;
        vm.setHome(&m_f.root->home());
        vm.setCart(&m_f.root->cart());
        vm.load();
        QTRY_COMPARE(vm.view(), CartScreenModel::Empty);
        QVERIFY(vm.suggestionsShown());
        QCOMPARE(vm.suggestions()->title(), QStringLiteral("You may like"));
        // The answer has no subtitle, so it reads empty.
        QCOMPARE(vm.suggestions()->subtitle(), QString());
        QCOMPARE(vm.suggestions()->products()->at(0).productId, QStringLiteral("1"));
        // Without a "cart" key the controller's cart record is empty.
        QVERIFY(cart()->cart().empty());
    }

    // Offline, or no answer: a way to try again instead of a placeholder that never ends.
    void failedLoadOffersARetry()
    {
        // Offline, the load fails before sending: no request, and failureText is internet_req.
        m_f.fakes.reachability->reachable = false;
        CartScreenModel vm;
        vm.setHome(&m_f.root->home());
        vm.setCart(&m_f.root->cart());
        vm.load();
        QTRY_COMPARE(vm.view(), CartScreenModel::Failed);
        QVERIFY(!vm.busy());
        QCOMPARE(vm.failureText(), m_f.w("internet_req"));
        QVERIFY(m_f.peer->requests().isEmpty());

        m_f.fakes.reachability->reachable = true;
        m_f.answer(QStringLiteral("/get_cart"), Json{{"total_cart", "100"}, {"item", 1}, {"cart", cartOf({item(5, 1)})}});
        // load turns the view to Loading at once, then to Items when the answer arrives.
        vm.load();
        QCOMPARE(vm.view(), CartScreenModel::Loading);
        QTRY_COMPARE(vm.view(), CartScreenModel::Items);
        QCOMPARE(vm.cartTotal(), QStringLiteral("100"));

        // An answer that is not JSON is the shop's fault: the retry's words do not blame the
        // connection.
        m_f.peer->route(QStringLiteral("/get_cart"), RecordingPeer::Reply::text("<html><body>Busy</body></html>"));
        CartScreenModel broken;
        broken.setHome(&m_f.root->home());
        broken.setCart(&m_f.root->cart());
        broken.load();
        QTRY_COMPARE(broken.view(), CartScreenModel::Failed);
        QCOMPARE(broken.failureText(), m_f.w("site_error"));
    }

    void closedMidRequest()
    {
        auto vm = openWith({item(5, 2)});
        // The update answers after 100 ms, so the model is destroyed while it waits.
        m_f.peer->route(QStringLiteral("/cart/update"), RecordingPeer::Reply::json(Json{{"data", {}}}).after(100));
        vm->increase(0);
        QVERIFY(m_f.peer->waitForRequests(1));
        // Resetting the unique_ptr deletes the screen model mid-request.
        vm.reset();
        QVERIFY(m_f.repliesEnded());

        auto again = std::make_unique<CartScreenModel>();

        again->setHome(&m_f.root->home());

        again->setCart(&m_f.root->cart());
        // The same for a pending load. The count of 2 includes the earlier update, since the log
        // was not cleared.
        m_f.peer->route(QStringLiteral("/get_cart"), RecordingPeer::Reply::json(Json{{"data", {}}}).after(100));
        again->load();
        QVERIFY(m_f.peer->waitForRequests(2));
        again.reset();
        QVERIFY(m_f.repliesEnded());
    }

    void webCheckoutLink_data()
    {
        // An empty token means no token is passed.
        QTest::addColumn<QString>("token"); // empty: none stored
        QTest::addColumn<QString>("tail");
        QTest::newRow("signed in") << "abc123" << "?tok=abc123";
        // Without a token, the query carries the literal text "null".
        QTest::newRow("no token") << "" << "?tok=null";
    }
    void webCheckoutLink()
    {
        QFETCH(QString, token);
        QFETCH(QString, tail);
        const QString key = QStringLiteral("3f9a1c07d2b84e6a9c5f0b1e7d24a6c8");
        const QString secret = QStringLiteral("Qm6xP0gA5wHa4OjC");
        // md5("3f9a1c07d2b84e6a9c5f0b1e7d24a6c8Qm6xP0gA5wHa4OjC"), worked out apart from the app.
        const QString digest = QStringLiteral("ecfe2ce7a0bf9c04af07309560181b47");
        // The expected link is the base, a slash, the fixed digest and the token tail, so only the
        // tail differs between rows.
        const QUrl link = ::webCheckoutLink(QStringLiteral("https://shop.example"), key, secret,
                                            token.isEmpty() ? std::nullopt : std::optional<QString>(token));
        QCOMPARE(link.toString(), QStringLiteral("https://shop.example/") + digest + tail);
    }

    void continueOpensTheWebCheckoutWhenTheShopSaysSo()
    {
        // The text "true" is not the boolean true, so continuing opens the web checkout in the
        // browser.
        putApp(m_f.root->home(), "checkout_app", "true"); // only the boolean true means the in-app checkout
        auto vm = openWith({item(5, 1)});
        vm->continueCheckout();
        QCOMPARE(m_f.fakes.urlLauncher->opened.size(), 1);
        const QUrl opened = m_f.fakes.urlLauncher->opened.first().first;
        // Called with defaults, webCheckoutLink builds the same address from the app's own
        // settings. No token is stored, so it ends in "?tok=null".
        QCOMPARE(opened, ::webCheckoutLink());
        QVERIFY(opened.toString().endsWith(QStringLiteral("?tok=null")));
        QCOMPARE(m_f.fakes.urlLauncher->opened.first().second, UrlLauncher::Mode::Browser);

        // Only web addresses leave the app as payment or checkout pages.
        QVERIFY(!openPaymentAddress(QUrl(QStringLiteral("javascript:alert(1)"))));
        QVERIFY(!openPaymentAddress(QUrl(QStringLiteral("file:///etc/passwd"))));
        QVERIFY(!openPaymentAddress(QUrl(QStringLiteral("tel:123"))));
        QCOMPARE(m_f.fakes.urlLauncher->opened.size(), 1);

        // The boolean true switches to the in-app checkout form, pushed above the home screen.
        putApp(m_f.root->home(), "checkout_app", true);
        Navigator::instance()->push(Screen::Home); // the cart is its tab
        vm->continueCheckout();
        QCOMPARE(Navigator::instance()->screens(),
                 (QStringList{QStringLiteral("HomeScreen"), QStringLiteral("CheckoutFormScreen")}));
        // Back from the form: the cart is loaded again.
        m_f.answer(QStringLiteral("/get_cart"), Json{{"total_cart", "9"}, {"item", 1}, {"cart", cartOf({item(5, 1)})}});
        // Coming back to the form from Shipping sends nothing. Only returning to the home screen,
        // whose tab is the cart, reloads the cart.
        Navigator::instance()->push(Screen::Shipping);
        Navigator::instance()->back();
        QVERIFY(m_f.peer->requests().isEmpty());
        Navigator::instance()->back();
        QVERIFY(m_f.peer->waitForRequests(1));
        // The reload takes the new total from the answer.
        QTRY_COMPARE(vm->cartTotal(), QStringLiteral("9"));
    }

    // A quick add writes an absolute quantity, so it must count from the server's cart.
    void quickAddCountsFromTheServerCart()
    {
        putApp(m_f.root->home(), "add_cart_quick", true);
        // The server's cart holds 3 of item 15, and the update answers with 4.
        m_f.answer(QStringLiteral("/get_cart"), Json{{"total_cart", "3"}, {"item", 3}, {"cart", cartOf({item(15, 3)})}});
        m_f.answer(QStringLiteral("/cart/update"),
                   Json{{"total", "4"}, {"total_cart", 4}, {"cart", cartOf({item(15, 4)})}});
        QuickAddCartModel quick;
        quick.setHome(&m_f.root->home());
        quick.setAuth(&m_f.root->auth());
        quick.setCart(&m_f.root->cart());
        quick.setProduct(ProductCardInfo::read(Json{{"id", 15}, {"stock", nullptr}}));
        // Quick add is shown because the shop switched add_cart_quick on.
        QVERIFY(quick.shown());
        quick.add();
        quick.add(); // ignored while the first is on its way
        QTRY_COMPARE(m_f.successes(), QStringList{m_f.w("add_product")});
        QTRY_VERIFY(!quick.busy());
        // The cart is not known yet, so one load comes first, then a single update counting from
        // it: 3 + 1 = 4.
        QCOMPARE(m_f.peer->requestsTo(QStringLiteral("/get_cart")).size(), 1);
        QCOMPARE(m_f.peer->requestsTo(QStringLiteral("/cart/update")).size(), 1);
        QCOMPARE(m_f.peer->last().field(QStringLiteral("product_id")), QStringLiteral("15"));
        QCOMPARE(m_f.peer->last().field(QStringLiteral("quantity")), QStringLiteral("4"));
        // The badge follows the update answer's total_cart.
        QCOMPARE(cart()->itemCount(), 4);

        // The record followed the answer: the next add counts from it without a load.
        m_f.answer(QStringLiteral("/cart/update"),
                   Json{{"total", "5"}, {"total_cart", 5}, {"cart", cartOf({item(15, 5)})}});
        // The record now holds 4, so the next add sends 5 without loading again.
        quick.add();
        QTRY_COMPARE(m_f.successes().size(), 2);
        QCOMPARE(m_f.peer->requestsTo(QStringLiteral("/get_cart")).size(), 1);
        QCOMPARE(m_f.peer->last().field(QStringLiteral("quantity")), QStringLiteral("5"));

        // At the stock: the word, nothing sent.
        quick.setProduct(ProductCardInfo::read(Json{{"id", 15}, {"stock", 5}}));
        quick.add();
        QTRY_COMPARE(m_f.errors(), QStringList{m_f.w("alert_error_more")});
        // Still only two updates: the refused add sent nothing.
        QCOMPARE(m_f.peer->requestsTo(QStringLiteral("/cart/update")).size(), 2);
    }

    void quickAddSignedOutAndHidden()
    {
        QuickAddCartModel quick;
        quick.setHome(&m_f.root->home());
        quick.setAuth(&m_f.root->auth());
        quick.setCart(&m_f.root->cart());
        // Hidden until add_cart_quick is set.
        QVERIFY(!quick.shown()); // the shop did not switch quick adds on
        putApp(m_f.root->home(), "add_cart_quick", true);
        QVERIFY(quick.shown());
        // Signed out, an add shows the sign-in screen and sends nothing.
        m_f.root->auth().setIsLogin(false);
        quick.setProduct(ProductCardInfo::read(Json{{"id", 15}}));
        quick.add();
        QCOMPARE(Navigator::instance()->screens(), QStringList{QStringLiteral("AuthScreen")});
        m_f.settle();
        QVERIFY(m_f.peer->requests().isEmpty());
    }

    // A sign-in by hand loads the new person's cart; the start-up answer's remembered session
    // brings its own count and costs no request.
    void signInLoadsTheCartStartUpDoesNot()
    {
        auto *auth = &m_f.root->auth();
        // Signing out first, then settling and clearing, leaves an empty request log.
        auth->setIsLogin(false);
        m_f.settle();
        m_f.peer->clear();
        // The start-up answer's auth signs in, and its total_cart 4 becomes the count without
        // loading the cart.
        QVERIFY(distributeStartupData(Json{{"auth", Json::object()}, {"total_cart", 4}, {"user", {{"name", "Sara"}}}},
                                      m_f.root->home(), *auth, *cart()));
        QVERIFY(auth->isLogin());
        m_f.settle();
        QVERIFY(m_f.peer->requestsTo(QStringLiteral("/get_cart")).isEmpty());
        QCOMPARE(cart()->itemCount(), 4);

        m_f.answer(QStringLiteral("/get_cart"), Json{{"total_cart", "300,000"}, {"item", 2}, {"cart", cartOf({item(5, 2)})}});
        // A sign-in with a user_code loads that person's cart, and the count becomes its "item",
        // 2.
        QVERIFY(auth->signIn(Json{{"user_code", "u-7"}, {"user", {{"name", "Reza"}}}}));
        QVERIFY(m_f.peer->waitForRequests(1));
        QCOMPARE(m_f.peer->requestsTo(QStringLiteral("/get_cart")).size(), 1);
        QTRY_COMPARE(cart()->itemCount(), 2);
        // cartKnown is set once a cart has been loaded.
        QVERIFY(cart()->cartKnown());
    }

    void signOutClearsTheCart()
    {
        auto vm = openWith({item(5, 2)});
        QVERIFY(cart()->cartKnown());
        // Sign-out empties the record, zeroes the count and total, and marks the cart unknown.
        m_f.root->auth().signOut();
        QVERIFY(cart()->cart().empty());
        QCOMPARE(cart()->itemCount(), 0); // the badge
        QCOMPARE(cart()->total(), QStringLiteral("0"));
        QVERIFY(!cart()->cartKnown()); // the next quick add loads the new shopper's cart first
    }
};

QTEST_MAIN(TestCart)
#include "tst_cart.moc"
