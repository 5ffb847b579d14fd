#pragma once

#include "core/json.h"
#include "models/cart_stepper.h"

#include <QCoroTask>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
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
    Q_PROPERTY(QString productId READ productId NOTIFY productChanged)
    Q_PROPERTY(QString title READ title NOTIFY productChanged)
    Q_PROPERTY(QStringList slides READ slides NOTIFY productChanged)
    Q_PROPERTY(QVariantList cats READ cats NOTIFY productChanged)
    Q_PROPERTY(QString rate READ rate NOTIFY productChanged)
    Q_PROPERTY(QString reviewsCount READ reviewsCount NOTIFY productChanged)
    Q_PROPERTY(QString numberComment READ numberComment NOTIFY productChanged)
    Q_PROPERTY(QVariantList comments READ comments NOTIFY productChanged)
    Q_PROPERTY(bool showVendor READ showVendor NOTIFY productChanged)
    Q_PROPERTY(QString vendorName READ vendorName NOTIFY productChanged)
    Q_PROPERTY(QString guarantee READ guarantee NOTIFY productChanged)
    Q_PROPERTY(bool showQuantity READ showQuantity NOTIFY productChanged)
    Q_PROPERTY(bool showStock READ showStock NOTIFY productChanged)
    Q_PROPERTY(QString stockText READ stockText NOTIFY productChanged)
    Q_PROPERTY(QVariantMap related READ related NOTIFY productChanged)
    Q_PROPERTY(bool hasRelated READ hasRelated NOTIFY productChanged)
    Q_PROPERTY(QVariantMap weight READ weight NOTIFY productChanged)
    Q_PROPERTY(QVariantList features READ features NOTIFY productChanged)
    // What the features section lists: the weight row first, when there is one.
    Q_PROPERTY(QVariantList featureRows READ featureRows NOTIFY productChanged)
    Q_PROPERTY(QString content READ content NOTIFY productChanged)
    Q_PROPERTY(bool hasOffer READ hasOffer NOTIFY productChanged)
    Q_PROPERTY(int offerSeconds READ offerSeconds NOTIFY productChanged)
    Q_PROPERTY(bool inputCart READ inputCart NOTIFY productChanged)

    // Page state; each part changes on its own.
    Q_PROPERTY(bool isFavorite READ isFavorite NOTIFY isFavoriteChanged)
    Q_PROPERTY(bool offerEnded READ offerEnded NOTIFY offerEndedChanged)
    Q_PROPERTY(int currentSlide READ currentSlide WRITE setCurrentSlide NOTIFY currentSlideChanged)
    Q_PROPERTY(CartStepper *stepper READ stepper CONSTANT)

    // The bottom bar, decided here so that tests reach it.
    Q_PROPERTY(Bar bottomBar READ bottomBar NOTIFY bottomBarChanged)
    Q_PROPERTY(QString sellPrice READ sellPrice NOTIFY priceChanged)
    Q_PROPERTY(bool sellPriceNumeric READ sellPriceNumeric NOTIFY priceChanged)
    Q_PROPERTY(QString disPrice READ disPrice NOTIFY priceChanged)
    Q_PROPERTY(QString discount READ discount NOTIFY priceChanged)
    Q_PROPERTY(bool showDiscount READ showDiscount NOTIFY priceChanged)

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

    [[nodiscard]] QString productId() const { return json::text(m_product, "id"); }
    [[nodiscard]] QString title() const { return json::text(m_product, "title"); }
    [[nodiscard]] QStringList slides() const { return m_slides; }
    [[nodiscard]] QVariantList cats() const { return m_cats; }
    [[nodiscard]] QString rate() const { return json::text(m_product, "rate"); }
    [[nodiscard]] QString reviewsCount() const { return json::text(m_product, "reviews_count"); }
    [[nodiscard]] QString numberComment() const { return json::text(m_product, "number_comment"); }
    [[nodiscard]] QVariantList comments() const { return m_comments; }
    [[nodiscard]] bool showVendor() const { return json::truthy(json::at(m_product, "show_vendor")); }
    [[nodiscard]] QString vendorName() const { return json::text(json::at(m_product, "vendor"), "display_name"); }
    [[nodiscard]] QString guarantee() const { return json::text(m_product, "guarantee"); }
    [[nodiscard]] bool showQuantity() const { return json::truthy(json::at(m_product, "show_quantity")); }
    [[nodiscard]] bool showStock() const;
    [[nodiscard]] QString stockText() const { return json::text(m_product, "stock"); }
    [[nodiscard]] QVariantMap related() const { return m_related; }
    [[nodiscard]] bool hasRelated() const { return !m_related.isEmpty(); }
    [[nodiscard]] QVariantMap weight() const { return m_weight; }
    [[nodiscard]] QVariantList features() const { return m_features; }
    [[nodiscard]] QVariantList featureRows() const
    {
        return m_weight.isEmpty() ? m_features : QVariantList{m_weight} + m_features;
    }
    [[nodiscard]] QString content() const { return m_content; }
    [[nodiscard]] bool hasOffer() const { return m_offerSeconds.has_value(); }
    [[nodiscard]] int offerSeconds() const { return m_offerSeconds.value_or(0); }
    [[nodiscard]] bool inputCart() const { return m_inputCart; }

    [[nodiscard]] bool isFavorite() const { return m_isFavorite; }
    [[nodiscard]] bool offerEnded() const { return m_offerEnded; }
    [[nodiscard]] int currentSlide() const { return m_currentSlide; }
    void setCurrentSlide(int index);
    [[nodiscard]] CartStepper *stepper() const { return m_stepper; }

    [[nodiscard]] virtual Bar bottomBar() const;
    [[nodiscard]] QString sellPrice() const { return json::text(priceSource(), "sell_price"); }
    [[nodiscard]] bool sellPriceNumeric() const;
    [[nodiscard]] QString disPrice() const { return json::text(priceSource(), "dis_price"); }
    [[nodiscard]] QString discount() const { return json::text(priceSource(), "discount"); }
    [[nodiscard]] bool showDiscount() const;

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

    QStringList m_slides;
    QVariantList m_cats;
    QVariantList m_comments;
    QVariantMap m_related;
    QVariantMap m_weight;
    QVariantList m_features;
    QString m_content;
    std::optional<int> m_offerSeconds;
    bool m_inputCart = false;

    bool m_isFavorite = false;
    bool m_offerEnded = false;
    int m_currentSlide = 0;
    CartStepper *m_stepper;
    CartController *m_cart = nullptr;
    AuthController *m_auth = nullptr;
    HomeController *m_home = nullptr;
};
