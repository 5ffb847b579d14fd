/*
 * Registers catalog, search, product and review scenes answered by Shop, a process-wide loopback
 * peer with a TestClient. On construction, Shop loads the Persian and English fixtures, replaces
 * each "{origin}" placeholder with the peer's origin, and draws seventeen named pictures once.
 * serve reinstalls the client, clears the routes, routes every picture under /img/<name>.png, adds
 * the scene's {"data": …} routes, merges the fixture's words into the home words, and sets the
 * cart count and login state. Act steps then reach items through the item tree by object name.
 */
#include "catalog_pictures.h"
#include "gallery.h"
#include "root/app_root.h"
#include "item_tree.h"

#include "controllers/auth_controller.h"
#include "controllers/cart_controller.h"
#include "controllers/categories_controller.h"
#include "controllers/home_controller.h"
#include "core/config.h"
#include "fixtures.h"
#include "recording_peer.h"
#include "services/http_client.h"

#include "core/navigator.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

// The catalog and product screens against an in-process shop that answers from fixtures
// and serves drawn pictures.
namespace {

class Shop
{
public:
    static Shop &get()
    {
        // Lives until the process ends: the gallery's last scene may still hold a request.
        static Shop *shop = new Shop;
        return *shop;
    }

    // The fixture entry in the gallery's language, pointing at this shop's pictures.
    [[nodiscard]] Json data(const char *key) const
    {
        // The fixture tree is chosen by the language at each call, so one Shop serves both
        // languages.
        const Json &all = Config::isFa() ? m_fa : m_en;
        return json::at(all, key);
    }

    // Answers each path with {"data": …}; everything else (pictures aside) is refused.
    void serve(std::initializer_list<std::pair<const char *, Json>> routes, bool login = true)
    {
        m_client->install();
        m_peer.clear();
        // This name list must match the constructor's. QHash::value returns an empty byte array
        // for any name that was never drawn.
        for (const char *name : {"p101", "p102", "p103", "p104", "p105", "p106", "c10", "c11", "c12", "c14", "c20",
                                 "c21", "c22", "c30", "g1", "g2", "g3"}) {
            RecordingPeer::Reply picture = RecordingPeer::Reply::text(m_pictures.value(QLatin1String(name)));
            picture.contentType = QByteArrayLiteral("image/png");
            // For example, the name p101 is routed at /img/p101.png.
            m_peer.route(QStringLiteral("/img/%1.png").arg(QLatin1String(name)), picture);
        }
        for (const auto &[path, data] : routes) {
            m_peer.route(QString::fromLatin1(path), data.is_discarded() ? RecordingPeer::Reply::never()
                                                                         : RecordingPeer::Reply::json(Json{{"data", data}}));
        }
        auto *home = &galleryRoot().home();
        // The current words are copied, the fixture's keys are overwritten into the copy, and the
        // copy is set back. Words that the fixture lacks are kept.
        Json words = home->words();
        const Json shop = data("words");
        for (auto it = shop.begin(); it != shop.end(); ++it) {
            words[it.key()] = it.value();
        }
        home->setWords(std::move(words));
        // Every catalog scene starts with a cart count of 3.
        galleryRoot().cart().setItemCount(3);
        galleryRoot().auth().setIsLogin(login);
    }

    // A route that never answers: the screen stays in its loading state.
    static Json pending() { return Json(Json::value_t::discarded); }

private:
    Shop()
    {
        if (!m_peer.listen()) {
            qFatal("the catalog scenes cannot listen on loopback");
        }
        m_peer.setDefault(RecordingPeer::Reply::json(QByteArrayLiteral("{}"), 404));
        m_client = std::make_unique<TestClient>(m_peer);
        // Each fixture is dumped to text and every "{origin}" is replaced by the peer's origin.
        // The text is then parsed again, so picture links point at this shop. This needs the peer
        // to be listening already.
        const auto withOrigin = [this](const char *file) {
            std::string text = loadFixture(QString::fromLatin1(file)).dump();
            const std::string origin = m_peer.origin().toStdString();
            for (size_t at = text.find("{origin}"); at != std::string::npos; at = text.find("{origin}", at)) {
                // 8 is the length of "{origin}". The next search starts at the start of the
                // inserted origin.
                text.replace(at, 8, origin);
            }
            // A parse failure gives an empty object, so later data() lookups on it find nothing.
            return json::parse(QByteArray::fromStdString(text)).value_or(Json::object());
        };
        m_fa = withOrigin("catalog_fa.json");
        m_en = withOrigin("catalog_en.json");
        for (const char *name : {"p101", "p102", "p103", "p104", "p105", "p106", "c10", "c11", "c12", "c14", "c20",
                                 "c21", "c22", "c30", "g1", "g2", "g3"}) {
            // The pictures are drawn once here and reused by every serve.
            m_pictures.insert(QLatin1String(name), catalogPicture(QLatin1String(name)));
        }
    }

    RecordingPeer m_peer;
    std::unique_ptr<TestClient> m_client;
    Json m_fa;
    Json m_en;
    QHash<QString, QByteArray> m_pictures;
};

// Searches from the window's content item by object name and returns null when nothing matches.
QObject *find(QQuickWindow &window, const char *name)
{
    return findInItemTree(window.contentItem(), QLatin1String(name));
}

// Does nothing when the object is missing, so a scene still renders unchanged.
void set(QQuickWindow &window, const char *object, const char *property, const QVariant &value)
{
    if (QObject *o = find(window, object)) {
        o->setProperty(property, value);
    }
}

// The reviews of the simple product, titled with its name in the gallery's language.
void openReviews()
{
    // Instead of relying on a screen field, this pushes ProductComments itself after serving the
    // reviews. That is why the review scenes set no screen. The title comes from the
    // product_simple fixture, so it matches the language.
    Shop::get().serve({{"/comment/list", Shop::get().data("reviews")}});
    Navigator::instance()->clearAndPush(
        Screen::ProductComments,
        {{QStringLiteral("id"), 101}, {QStringLiteral("title"), json::text(Shop::get().data("product_simple"), "title")}});
}

// All product scenes use id 101 and 900 ms. fixture is captured as a pointer, and every caller
// passes a string literal.
Scene product(const char *name, const char *fixture, std::function<void(QQuickWindow &)> act = {})
{
    return {.name = QLatin1String(name),
            .screen = Screen::Product,
            .args = {{QStringLiteral("id"), 101}},
            .prepare = [fixture] { Shop::get().serve({{"/product", Shop::get().data(fixture)}}); },
            .act = std::move(act),
            .settleMs = 900};
}

} // namespace

static GalleryScenes catalog{
    {.name = QStringLiteral("catalog-categories"),
     .screen = Screen::Categories,
     .prepare = [] { Shop::get().serve({{"/categories", Shop::get().data("categories")}}); },
     .settleMs = 900},
    {.name = QStringLiteral("catalog-categories-loading"),
     .screen = Screen::Categories,
     .prepare =
         [] {
             // Empties the categories and sets loading before a route that never answers, so the
             // screen opens in loading state with no list.
             galleryRoot().categories().setCategories(Json::array());
             galleryRoot().categories().setLoading(true);
             Shop::get().serve({{"/categories", Shop::pending()}});
         }},
    {.name = QStringLiteral("catalog-listing-grid"),
     .screen = Screen::SubCategory,
     .args = {{QStringLiteral("id"), QStringLiteral("10")}},
     .prepare = [] { Shop::get().serve({{"/sub_categories", Shop::get().data("listing_grid")}}); },
     .settleMs = 900},
    {.name = QStringLiteral("catalog-listing-grid-scrolled"),
     .screen = Screen::SubCategory,
     .args = {{QStringLiteral("id"), QStringLiteral("10")}},
     .prepare = [] { Shop::get().serve({{"/sub_categories", Shop::get().data("listing_grid")}}); },
     .act = [](QQuickWindow &w) { set(w, "listing", "contentY", 420); },
     .settleMs = 900},
    {.name = QStringLiteral("catalog-listing-one-picture"),
     .screen = Screen::SubCategory,
     .args = {{QStringLiteral("id"), QStringLiteral("10")}},
     .prepare =
         [] {
             Json data = Shop::get().data("listing_grid");
             // Keeps only the first entry of the fixture's "gallary" array, so the listing shows a
             // single picture.
             data["gallary"] = Json::array({data["gallary"][0]});
             Shop::get().serve({{"/sub_categories", data}});
         },
     .settleMs = 900},
    {.name = QStringLiteral("catalog-listing-list"),
     .screen = Screen::SubCategory,
     .args = {{QStringLiteral("id"), QStringLiteral("10")}},
     .prepare = [] { Shop::get().serve({{"/sub_categories", Shop::get().data("listing_list")}}); },
     .settleMs = 900},
    {.name = QStringLiteral("catalog-listing-loading"),
     .screen = Screen::SubCategory,
     .args = {{QStringLiteral("id"), QStringLiteral("10")}},
     .prepare = [] { Shop::get().serve({{"/sub_categories", Shop::pending()}}); }},
    {.name = QStringLiteral("catalog-listing-failed"),
     .screen = Screen::SubCategory,
     .args = {{QStringLiteral("id"), QStringLiteral("10")}},
     .prepare = [] { Shop::get().serve({}); },
     .settleMs = 900},
    {.name = QStringLiteral("catalog-listing-sort"),
     .screen = Screen::SubCategory,
     .args = {{QStringLiteral("id"), QStringLiteral("10")}},
     .prepare = [] { Shop::get().serve({{"/sub_categories", Shop::get().data("listing_grid")}}); },
     .act = [](QQuickWindow &w) { galleryCall(w, "sortSheet", "open"); },
     .settleMs = 900},
    {.name = QStringLiteral("catalog-search-start"),
     .screen = Screen::Search,
     .prepare = [] { Shop::get().serve({}); }},
    {.name = QStringLiteral("catalog-search-results"),
     .screen = Screen::Search,
     .prepare = [] { Shop::get().serve({{"/search", Shop::get().data("search")}}); },
     .act =
         [](QQuickWindow &w) {
             set(w, "searchField", "text", Config::isFa() ? QStringLiteral("چراغ") : QStringLiteral("lamp"));
             // The text is set before accepted is invoked, so the search runs with that word.
             galleryCall(w, "searchField", "accepted");
         },
     .settleMs = 900},
    {.name = QStringLiteral("catalog-product-loading"),
     .screen = Screen::Product,
     .args = {{QStringLiteral("id"), 101}},
     .prepare = [] { Shop::get().serve({{"/product", Shop::pending()}}); }},
    {.name = QStringLiteral("catalog-product-failed"),
     .screen = Screen::Product,
     .args = {{QStringLiteral("id"), 101}},
     .prepare = [] { Shop::get().serve({}); },
     .settleMs = 900},
    product("catalog-product-simple", "product_simple"),
    product("catalog-product-simple-details", "product_simple",
            [](QQuickWindow &w) {
                // Both sections are opened first. After 500 ms, productBody is scrolled to 640,
                // once the sections have had time to grow. Using the window as the timer's context
                // means the call is dropped if the window is destroyed first.
                galleryCall(w, "featuresSection", "toggle");
                galleryCall(w, "descriptionSection", "toggle");
                QTimer::singleShot(500, &w, [&w] {
                    if (QObject *body = find(w, "productBody")) {
                        body->setProperty("contentY", 640);
                    }
                });
            }),
    product("catalog-product-simple-reviews", "product_simple",
            [](QQuickWindow &w) {
                if (QObject *body = find(w, "productBody")) {
                    // Setting contentY to contentHeight minus height scrolls the body to its
                    // bottom, where the reviews are.
                    body->setProperty("contentY", body->property("contentHeight").toReal()
                                                      - body->property("height").toReal());
                }
            }),
    product("catalog-product-offer", "product_offer"),
    product("catalog-product-stepper", "product_offer", [](QQuickWindow &w) {
        if (QObject *page = find(w, "productPage")) {
            // revealControls is invoked on the object held in the page's stepper property.
            QMetaObject::invokeMethod(page->property("stepper").value<QObject *>(), "revealControls");
        }
    }),
    product("catalog-product-outofstock", "product_outofstock"),
    product("catalog-product-variable", "product_variable"),
    product("catalog-product-variable-nomatch", "product_variable_nomatch"),
    {.name = QStringLiteral("catalog-reviews"), .prepare = openReviews, .settleMs = 700},
    {.name = QStringLiteral("catalog-reviews-form"),
     .prepare = openReviews,
     .act =
         [](QQuickWindow &w) {
             // Sets the rate to 4 through an invokable method and fills in the comment, then opens
             // the sheet, so the form shows already filled.
             if (QObject *vm = find(w, "reviewsModel")) {
                 QMetaObject::invokeMethod(vm, "setRate", Q_ARG(int, 4));
                 vm->setProperty("comment", Config::isFa() ? QStringLiteral("نور خوبی دارد و جای کمی می‌گیرد.")
                                                           : QStringLiteral("Good light, takes little room."));
             }
             galleryCall(w, "reviewSheet", "open");
         },
     .settleMs = 700},
};
