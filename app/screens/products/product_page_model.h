#pragma once

#include "core/json.h"
#include "models/card_strip.h"
#include "models/cart_stepper.h"
#include "screens/products/product_info.h"

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <optional>

class HomeController;
class AuthController;
class CartController;

// What the simple and the variable product page share: the product as shown, the favourite
// heart, and the cart part of the bottom bar, whose stepper is a CartStepper. Everything is
// prepared once from the product details map; the page never reloads the product.
class ProductPageModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(HomeController *home READ home WRITE setHome NOTIFY homeChanged REQUIRED)
    Q_PROPERTY(AuthController *auth READ auth WRITE setAuth NOTIFY authChanged REQUIRED)
    Q_PROPERTY(CartController *cart READ cart WRITE setCart NOTIFY cartChanged REQUIRED)
    QML_UNCREATABLE("Base of the product pages")

    // Prepared once from the product details map.
    Q_PROPERTY(ProductInfo info READ info NOTIFY productChanged)
    Q_PROPERTY(ValueRows *cats READ cats CONSTANT)
    Q_PROPERTY(ValueRows *comments READ comments CONSTANT)
    // What the features section lists: the weight row first, when there is one.
    Q_PROPERTY(ValueRows *featureRows READ featureRows CONSTANT)
    // The related products' strip, titled by the app and linked to no category.
    Q_PROPERTY(CardStrip *related READ related CONSTANT)

    // Page state; each part changes on its own.
    Q_PROPERTY(bool isFavorite READ isFavorite NOTIFY isFavoriteChanged)
    Q_PROPERTY(bool offerEnded READ offerEnded NOTIFY offerEndedChanged)
    Q_PROPERTY(int currentSlide READ currentSlide WRITE setCurrentSlide NOTIFY currentSlideChanged)
    Q_PROPERTY(CartStepper *stepper READ stepper CONSTANT)

    // The bottom bar, decided here so that tests reach it.
    Q_PROPERTY(Bar bottomBar READ bottomBar NOTIFY bottomBarChanged)
    Q_PROPERTY(ProductPrice price READ price NOTIFY priceChanged)

public:
    // The bottom bar: none at all, the account is not allowed to buy, out of stock, or the
    // cart part with its stepper.
    enum Bar { NoBar, NotVerified, OutOfStock, CartBar };
    Q_ENUM(Bar)

    explicit ProductPageModel(QObject *parent = nullptr);

    [[nodiscard]] HomeController *home() const { return m_home; }
    void setHome(HomeController *home);

    [[nodiscard]] AuthController *auth() const { return m_auth; }
    void setAuth(AuthController *auth);

    [[nodiscard]] CartController *cart() const { return m_cart; }
    void setCart(CartController *cart);

    // Takes the product details map from the page loader (a ProductModel).
    Q_INVOKABLE void takeFrom(QObject *loader);
    virtual void prepare(Json product);
    [[nodiscard]] const Json &product() const { return m_product; }

    [[nodiscard]] const ProductInfo &info() const { return m_info; }
    [[nodiscard]] QString productId() const { return m_info.id; }
    [[nodiscard]] QString title() const { return m_info.title; }
    [[nodiscard]] RowsOf<CategoryChip> *cats() { return &m_cats; }
    [[nodiscard]] RowsOf<ReviewSnippet> *comments() { return &m_comments; }
    [[nodiscard]] RowsOf<FeatureRow> *featureRows() { return &m_featureRows; }
    [[nodiscard]] CardStrip *related() { return &m_related; }

    [[nodiscard]] bool isFavorite() const { return m_isFavorite; }
    [[nodiscard]] bool offerEnded() const { return m_offerEnded; }
    [[nodiscard]] int currentSlide() const { return m_currentSlide; }
    void setCurrentSlide(int index);
    [[nodiscard]] CartStepper *stepper() const { return m_stepper; }

    [[nodiscard]] virtual Bar bottomBar() const;
    [[nodiscard]] ProductPrice price() const { return ProductPrice::read(priceSource()); }

    // The first piece into the cart (the stepper takes it from there); signed out, the
    // account tab instead.
    Q_INVOKABLE void addToCart();
    Q_INVOKABLE void toggleFavorite();
    Q_INVOKABLE void endOffer();
    Q_INVOKABLE void openReviews();
    Q_INVOKABLE void openCategory(const QString &id);
    // The app bar's cart icon: the home screen's cart tab on top of this page.
    Q_INVOKABLE void openCartTab();
    // The in-cart note: the home screen's cart tab in place of this page.
    Q_INVOKABLE void goToCart();

Q_SIGNALS:
    void homeChanged();
    void authChanged();
    void cartChanged();
    void productChanged();
    void isFavoriteChanged();
    void offerEndedChanged();
    void currentSlideChanged();
    void bottomBarChanged();
    void priceChanged();

protected:
    // What the cart update carries and what the price column shows.
    [[nodiscard]] virtual QString cartItemId() const { return productId(); }
    [[nodiscard]] virtual std::optional<Json> cartAttributes() const { return std::nullopt; }
    [[nodiscard]] virtual const Json &priceSource() const { return m_product; }
    // The simple page gives each table cell a third of the width.
    [[nodiscard]] virtual bool thirdCells() const { return true; }
    // The variable page keeps the plus greyed instead of explaining it.
    explicit ProductPageModel(CartStepper::Rules rules, QObject *parent);

    Json m_product = Json::object();

private:
    QCoro::Task<> sendFirst();
    QCoro::Task<> sendUpdate(int number);
    QCoro::Task<> sendFavorite();
    void applyCartAnswer(const Json &data);

    ProductInfo m_info;
    RowsOf<CategoryChip> m_cats;
    RowsOf<ReviewSnippet> m_comments;
    RowsOf<FeatureRow> m_featureRows;
    CardStrip m_related;

    bool m_isFavorite = false;
    bool m_offerEnded = false;
    int m_currentSlide = 0;
    CartStepper *m_stepper;
    CartController *m_cart = nullptr;
    AuthController *m_auth = nullptr;
    HomeController *m_home = nullptr;
};
