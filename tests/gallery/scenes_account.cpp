/*
 * Registers the gallery's account scenes: profile, orders, order details, profile editing, wallet,
 * favorites and notifications, in loaded, empty, loading and failed states. AccountShop is one
 * loopback peer that all of them share. A scene's prepare calls serve() with the replies for its
 * paths, which sets pictures, words, login and summary state before the screen opens. Screens that
 * only read the summary get it through haveSummary(), which applies it to the controllers
 * directly. account-loading stays last because its open request would hold back later scenes.
 */
#include "catalog_pictures.h"
#include "gallery.h"
#include "item_tree.h"

#include "controllers/auth_controller.h"
#include "controllers/home_controller.h"
#include "controllers/myaccount_controller.h"
#include "core/config.h"
#include "core/navigator.h"
#include "fixtures.h"
#include "recording_peer.h"
#include "root/app_root.h"
#include "screens/profile/account_summary.h"
#include "services/http_client.h"
#include "shop_entries.h"

#include <QQuickWindow>

// The account screens against an in-process shop answering from the account fixtures.
namespace {

// An HTTP peer on loopback, the app's test client pointed at it, and the account fixtures of both
// languages with their placeholders filled.
class AccountShop
{
public:
    // The first call builds the shop, which starts listening and loads the fixtures; every account
    // scene then shares this one peer and client.
    static AccountShop &get()
    {
        // Lives until the process ends: the last scene may still hold a request.
        static AccountShop *shop = new AccountShop;
        return *shop;
    }

    // Reads the fixture of the language the gallery runs in, chosen at each call, so one shop
    // serves the fa and the en run alike.
    [[nodiscard]] Json data(const char *key) const { return json::at(Config::isFa() ? m_fa : m_en, key); }

    // Answers each path with the given body; `pending()` never answers; other paths are refused.
    void serve(std::initializer_list<std::pair<const char *, Json>> routes, Json summary = {})
    {
        m_client->install();
        m_peer.clear();
        // Product pictures p101–p104 and banners g1 and g2 under /img/, sent with a PNG content
        // type so the image loader decodes them; the avatar reuses p102's picture.
        for (const char *name : {"p101", "p102", "p103", "p104", "g1", "g2"}) {
            RecordingPeer::Reply picture = RecordingPeer::Reply::text(catalogPicture(QLatin1String(name)));
            picture.contentType = QByteArrayLiteral("image/png");
            m_peer.route(QStringLiteral("/img/%1.png").arg(QLatin1String(name)), picture);
        }
        RecordingPeer::Reply avatar = RecordingPeer::Reply::text(catalogPicture(QStringLiteral("p102")));
        avatar.contentType = QByteArrayLiteral("image/png");
        m_peer.route(QStringLiteral("/img/avatar.png"), avatar);
        // A body made by pending() becomes a reply that never comes; any other body is sent as
        // JSON.
        for (const auto &[path, body] : routes) {
            m_peer.route(QString::fromLatin1(path),
                         body.is_discarded() ? RecordingPeer::Reply::never() : RecordingPeer::Reply::json(body));
        }
        auto *home = &galleryRoot().home();
        const Json words = data("words");
        // The fixture's words go to the home controller on every serve, together with ticketing on
        // and FAQ page 12.
        for (auto it = words.begin(); it != words.end(); ++it) {
            putWord(galleryRoot().home(), it.key(), it.value());
        }
        putSetting(galleryRoot().home(), "is_ticketing", true);
        home->setPages(Json{{"faq_page", 12}});
        auto *auth = &galleryRoot().auth();
        auth->setIsLogin(true);
        auth->setUser(data("user"));
        // Each scene starts from a summary not yet loaded, unless it brings one.
        auto *account = &galleryRoot().account();
        // With no summary, /myaccount has no route and gets the peer's default 404, which is what
        // account-failed shows.
        account->setLoaded(false);
        if (!summary.is_null()) {
            answerSummary(summary);
        }
    }

    // serve() reads a discarded Json as the marker for a request left unanswered.
    static Json pending() { return Json(Json::value_t::discarded); }
    // ok() puts the string "ok" in status and yes() the boolean true. The wallet and notification
    // routes use ok(); the summary and favorites routes use yes().
    static Json ok(Json data) { return Json{{"status", "ok"}, {"data", std::move(data)}}; }
    static Json yes(Json data) { return Json{{"status", true}, {"data", std::move(data)}}; }

    // Returned by value, so a scene can strip or edit its copy without touching the fixture.
    [[nodiscard]] Json summary() const { return data("summary"); }

private:
    void answerSummary(const Json &summary) { m_peer.route(QStringLiteral("/myaccount"), RecordingPeer::Reply::json(yes(summary))); }

    AccountShop()
    {
        if (!m_peer.listen()) {
            qFatal("the account scenes cannot listen on loopback");
        }
        // A path with no route gets 404 with an empty JSON object.
        m_peer.setDefault(RecordingPeer::Reply::json(QByteArrayLiteral("{}"), 404));
        m_client = std::make_unique<TestClient>(m_peer);
        const std::string origin = m_peer.origin().toStdString();
        // Replaces each quoted "{products}" (12 characters with its quotes) with the catalog's
        // search results, then each {origin} (8 characters) with the peer's address. Products go
        // in first, so the origins inside them are filled too. If the result does not parse, that
        // language gets an empty object.
        const auto load = [&origin](const char *file, const char *catalog) {
            std::string text = loadFixture(QString::fromLatin1(file)).dump();
            std::string products = json::at(loadFixture(QString::fromLatin1(catalog)), "search").dump();
            for (size_t at = text.find("\"{products}\""); at != std::string::npos; at = text.find("\"{products}\"", at)) {
                text.replace(at, 12, products);
            }
            for (size_t at = text.find("{origin}"); at != std::string::npos; at = text.find("{origin}", at)) {
                text.replace(at, 8, origin);
            }
            return json::parse(QByteArray::fromStdString(text)).value_or(Json::object());
        };
        m_fa = load("account_fa.json", "catalog_fa.json");
        m_en = load("account_en.json", "catalog_en.json");
    }

    RecordingPeer m_peer;
    std::unique_ptr<TestClient> m_client;
    Json m_fa;
    Json m_en;
};

AccountShop &shop()
{
    return AccountShop::get();
}

QObject *find(QQuickWindow &window, const char *name)
{
    return findInItemTree(window.contentItem(), QLatin1String(name));
}

// Scrolls a flickable to its last screen: a contentHeight of 1500 in a view 820 high gives
// contentY 680, and a list shorter than its view stays at 0.
void scrollToEnd(QQuickWindow &window, const char *name)
{
    if (QObject *f = find(window, name)) {
        f->setProperty("contentY", std::max(0.0, f->property("contentHeight").toReal() - f->property("height").toReal()));
    }
}

// The summary as if the account tab had loaded it, for the screens that only read it.
void haveSummary(const Json &summary)
{
    // serve({}) resets the state with no /myaccount route; the summary then goes straight to its
    // controller, and the account is marked loaded.
    shop().serve({});
    galleryRoot().summary().apply(summary);
    galleryRoot().account().setLoaded(true);
}

// Takes the summary by value and erases each key; a key that is absent is skipped.
Json without(Json summary, std::initializer_list<const char *> keys)
{
    for (const char *k : keys) {
        summary.erase(k);
    }
    return summary;
}

Scene wallet(const char *name, std::function<void(QQuickWindow &)> act = {})
{
    // Wallet scenes answer /wallet/get from the fixture and wait 700 ms instead of the default
    // 400.
    return {.name = QLatin1String(name),
            .screen = Screen::Wallet,
            .prepare = [] { shop().serve({{"/wallet/get", AccountShop::ok(shop().data("wallet"))}}); },
            .act = std::move(act),
            .settleMs = 700};
}

} // namespace

static GalleryScenes account{
    {.name = QStringLiteral("account-failed"),
     .screen = Screen::Profile,
     .prepare = [] { shop().serve({}); },
     .settleMs = 700},
    {.name = QStringLiteral("account-loaded"),
     .screen = Screen::Profile,
     .prepare = [] { shop().serve({}, shop().summary()); },
     .settleMs = 900},
    {.name = QStringLiteral("account-loaded-menu"),
     .screen = Screen::Profile,
     .prepare = [] { shop().serve({}, shop().summary()); },
     .act = [](QQuickWindow &w) { scrollToEnd(w, "profilePage"); },
     .settleMs = 900},
    {.name = QStringLiteral("account-no-wallet"),
     .screen = Screen::Profile,
     .prepare =
         [] {
             // A summary with the wallet turned off, no slides, contact or offers, and no
             // cancelled orders.
             Json s = without(shop().summary(), {"slides", "contactus"});
             s["wallet"] = Json{{"wallet_activate", false}};
             s["offers"] = Json::object();
             s["orders"].erase("cancelled");
             shop().serve({}, s);
         },
     .settleMs = 900},
    {.name = QStringLiteral("account-orders"),
     .screen = Screen::Orders,
     .prepare = [] { haveSummary(shop().summary()); },
     .settleMs = 500},
    {.name = QStringLiteral("account-orders-empty"),
     .screen = Screen::Orders,
     .prepare = [] { haveSummary(without(shop().summary(), {"orders"})); },
     .settleMs = 500},
    {.name = QStringLiteral("account-order-details"),
     .prepare =
         [] {
             // No .screen here: this scene pushes Order itself, with the summary's fourth order as
             // its argument.
             haveSummary(shop().summary());
             Navigator::instance()->clearAndPush(
                 Screen::Order,
                 {{QStringLiteral("order"), json::toVariant(shop().summary().at("orders").at("all").at(3))}});
         },
     .settleMs = 500},
    {.name = QStringLiteral("account-edit-profile"),
     .screen = Screen::EditProfile,
     .prepare = [] { shop().serve({}); },
     .settleMs = 800},
    wallet("account-wallet"),
    wallet("account-wallet-charge",
           [](QQuickWindow &w) {
               if (QObject *sheet = find(w, "chargeSheet")) {
                   QMetaObject::invokeMethod(sheet, "open");
               }
               // Through the model, as typing would: the field shows it and the button enables.
               if (QObject *vm = find(w, "walletModel")) {
                   // The fa run gets the same amount in Persian digits.
                   vm->setProperty("amount", Config::isFa() ? QStringLiteral("۲۰۰۰۰۰") : QStringLiteral("200000"));
               }
           }),
    {.name = QStringLiteral("account-wallet-loading"),
     .screen = Screen::Wallet,
     .prepare = [] { shop().serve({{"/wallet/get", AccountShop::pending()}}); }},
    {.name = QStringLiteral("account-favorites"),
     .screen = Screen::Favorites,
     .prepare = [] { shop().serve({{"/myaccount/favorites", AccountShop::yes(shop().summary()["offers"]["products"])}}); },
     .settleMs = 900},
    {.name = QStringLiteral("account-favorites-empty"),
     .screen = Screen::Favorites,
     .prepare = [] { shop().serve({{"/myaccount/favorites", AccountShop::yes(Json::array())}}); },
     .settleMs = 500},
    {.name = QStringLiteral("account-notifications"),
     .screen = Screen::Notifications,
     .prepare = [] { shop().serve({{"/notifications", AccountShop::ok(shop().data("notifications"))}}); },
     .settleMs = 500},
    {.name = QStringLiteral("account-notifications-empty"),
     .screen = Screen::Notifications,
     .prepare = [] { shop().serve({{"/notifications", AccountShop::ok(Json{{"list", Json::array()}})}}); },
     .settleMs = 500},
    // Last: its summary request stays open and would hold back any later account scene.
    {.name = QStringLiteral("account-loading"),
     .screen = Screen::Profile,
     .prepare = [] { shop().serve({{"/myaccount", AccountShop::pending()}}); }},
};
