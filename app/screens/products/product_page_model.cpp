/*
 * Holds what both product pages share and fills it from one product details map. takeFrom takes
 * that map from a ProductModel, and prepare spreads it into the info, the chip, feature, review
 * and related lists, the favourite flag and the CartStepper. The protected virtuals let a subclass
 * choose which item a cart update names and which map the price is read from. addToCart sends the
 * first piece through sendFirst, and each later quantity the stepper asks for goes out through
 * sendUpdate. Every accepted cart answer is passed on to the CartController, and the heart flips
 * at once before the server confirms or undoes it.
 */
#include "screens/products/product_page_model.h"

#include "controllers/auth_controller.h"
#include "controllers/cart_controller.h"
#include "controllers/home_controller.h"
#include "core/config.h"
#include "core/helpers.h"
#include "core/navigator.h"
#include "models/rich_text.h"
#include "models/shop_text_css.h"
#include "models/server_lists.h"
#include "screens/common/ask.h"
#include "screens/common/show_failure.h"
#include "screens/products/product_model.h"
#include "services/cart_service.h"
#include "services/product_service.h"
#include "screens/common/dependency.h"

#include <QPointer>
#include <algorithm>
#include <limits>

ProductPageModel::ProductPageModel(QObject *parent)
    : ProductPageModel(CartStepper::simplePage, parent)
{
}

// The stepper is parented to this model and lives as long as it does.
ProductPageModel::ProductPageModel(CartStepper::Rules rules, QObject *parent)
    : QObject(parent)
    , m_stepper(new CartStepper(rules, this))
{
    // Each quantity the stepper asks for after the first piece becomes a cart update; a refused
    // step only shows the error snack.
    connect(m_stepper, &CartStepper::quantityRequested, this, [this](int number) { sendUpdate(number); });
    connect(m_stepper, &CartStepper::refused, this, [] { errorSnack(word(QStringLiteral("alert_error_more"))); });
}

void ProductPageModel::takeFrom(QObject *loader)
{
    if (auto *page = qobject_cast<ProductModel *>(loader)) {
        prepare(page->details());
    }
}

void ProductPageModel::prepare(Json product)
{
    // A details map that is not an object is swapped for an empty one, so the reads below all see
    // an empty map.
    m_product = product.is_object() ? std::move(product) : Json::object();
    const Json &p = m_product;

    m_info = ProductInfo::read(p);
    m_info.content = styledRichText(stretchTables(json::text(p, "content"), thirdCells()),
                                    shopTextCss(ShopText::Description, Config::isFa()), Config::isFa());
    m_isFavorite = json::truthy(json::at(p, "is_favorite"));
    const bool inputCart = m_home && json::truthy(json::at(m_home->settings(), "input_cart"));
    m_stepper->setProduct(json::at(p, "stock"), json::truthy(json::at(p, "sold_indivisually")), inputCart,
                          json::truthy(json::at(p, "show_cart")));
    // The stepper starts from the count already in the cart; an in_cart text that is not a whole
    // number gives 0 for the number.
    m_stepper->reset(json::text(p, "in_cart").toInt(), json::text(p, "in_cart"));

    m_cats.reset(readCategoryChips(p));
    m_featureRows.reset(readFeatureRows(p));
    m_comments.reset(readReviewSnippets(p));

    m_related.reset(word(QStringLiteral("related_products")), {}, listAt(p, "related_products"));

    m_offerEnded = false;
    m_currentSlide = 0;
    Q_EMIT productChanged();
    Q_EMIT isFavoriteChanged();
    Q_EMIT offerEndedChanged();
    Q_EMIT currentSlideChanged();
    Q_EMIT bottomBarChanged();
    Q_EMIT priceChanged();
}

void ProductPageModel::setCurrentSlide(int index)
{
    if (m_currentSlide != index) {
        m_currentSlide = index;
        Q_EMIT currentSlideChanged();
    }
}

ProductPageModel::Bar ProductPageModel::bottomBar() const
{
    // The order matters: with no home controller or with add-to-cart hidden, the bar says the
    // account may not buy, even when the product is out of stock.
    if (!m_home || !m_home->showAddToCart()) {
        return NotVerified;
    }
    if (json::text(m_product, "stock_s") == QLatin1String("outofstock")) {
        return OutOfStock;
    }
    return CartBar;
}

void ProductPageModel::addToCart()
{
    if (unset(this, m_auth, "auth") || unset(this, m_home, "home")) {
        return;
    }
    // Signed out, nothing is sent: the home screen replaces this page with its account tab open.
    if (!m_auth->isLogin()) {
        m_home->setTab(HomeController::Tab::Account);
        Navigator::instance()->replace(Screen::Home);
        return;
    }
    m_stepper->beginFirst();
    sendFirst();
}

void ProductPageModel::toggleFavorite()
{
    // The heart flips before the request so the tap shows at once; sendFavorite rolls it back if
    // the server fails.
    m_isFavorite = !m_isFavorite;
    Q_EMIT isFavoriteChanged();
    sendFavorite();
}

void ProductPageModel::endOffer()
{
    if (!m_offerEnded) {
        m_offerEnded = true;
        Q_EMIT offerEndedChanged();
    }
}

void ProductPageModel::openReviews()
{
    Navigator::instance()->push(Screen::ProductComments,
                                {{QStringLiteral("id"), productId()}, {QStringLiteral("title"), title()}});
}

void ProductPageModel::openCategory(const QString &id)
{
    Navigator::instance()->push(Screen::SubCategory, {{QStringLiteral("id"), id}});
}

void ProductPageModel::openCartTab()
{
    if (unset(this, m_home, "home")) {
        return;
    }
    m_home->setTab(HomeController::Tab::Cart);
    Navigator::instance()->push(Screen::Home);
}

void ProductPageModel::goToCart()
{
    if (unset(this, m_home, "home")) {
        return;
    }
    m_home->setTab(HomeController::Tab::Cart);
    Navigator::instance()->replace(Screen::Home);
}

void ProductPageModel::setHome(HomeController *home)
{
    const auto wire = [this, home] {
        connect(home, &HomeController::showAddToCartChanged, this, &ProductPageModel::bottomBarChanged);
    };
    if (!rewire(this, m_home, home, wire)) {
        return;
    }
    Q_EMIT homeChanged();
    Q_EMIT bottomBarChanged();
}

void ProductPageModel::applyCartAnswer(const Json &data)
{
    // The cart's own record follows every change, so that a quick add elsewhere counts from it.
    if (!unset(this, m_cart, "cart")) {
        m_cart->applyUpdate(data);
    }
}

QCoro::Task<> ProductPageModel::sendFirst()
{
    // The first piece always asks for a quantity of 1 of whatever cartItemId names, which on the
    // variable page is the matched variation.
    const auto call = [this] { return CartService::update(api::userCode(), cartItemId(), 1, cartAttributes()); };
    const auto answer = co_await ask(this, call);
    if (!answer) {
        co_return;
    }
    const Result &r = *answer;
    if (showFailure(r)) {
        m_stepper->firstFailed();
        co_return;
    }
    m_stepper->firstAccepted();
    applyCartAnswer(r->data());
    successSnack(word(QStringLiteral("add_product")));
}

QCoro::Task<> ProductPageModel::sendUpdate(int number)
{
    // requestSent before the call and requestEnded after it bracket each update, telling the
    // stepper whether the server accepted it.
    m_stepper->requestSent();
    const auto call = [this, number] { return CartService::update(api::userCode(), cartItemId(), number, cartAttributes()); };
    const auto answer = co_await ask(this, call);
    if (!answer) {
        co_return;
    }
    const Result &r = *answer;
    const bool accepted = !showFailure(r);
    if (accepted) {
        applyCartAnswer(r->data());
    }
    m_stepper->requestEnded(accepted);
}

QCoro::Task<> ProductPageModel::sendFavorite()
{
    // The guard is taken before the await because the model may be destroyed while the request
    // runs.
    QPointer self(this);
    const bool flipped = m_isFavorite;
    const Result r = co_await ProductService::toggleFavorites(api::userCode(), productId());
    if (!self) {
        co_return;
    }
    if (r && r->ok()) {
        // The server's state wins over the flip.
        if (!r->data().is_null()) {
            // A null data keeps the flip; otherwise, for example, a tap from off to on answered
            // with false turns the heart back off.
            m_isFavorite = json::truthy(r->data());
        }
    } else {
        // A failed switch leaves the heart as it was before the tap.
        m_isFavorite = !flipped;
        showFailure(r);
    }
    Q_EMIT isFavoriteChanged();
}

void ProductPageModel::setCart(CartController *cart)
{
    if (replaceDependency(m_cart, cart)) {
        Q_EMIT cartChanged();
    }
}

void ProductPageModel::setAuth(AuthController *auth)
{
    if (replaceDependency(m_auth, auth)) {
        Q_EMIT authChanged();
    }
}
