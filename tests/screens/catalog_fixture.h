#pragma once

// Shared set-up of the catalog and product view-model suites: fake platform services, the
// recording peer as the shop, and a small words table whose texts name their keys.

#include "controllers/home_controller.h"
#include "core/snack.h"
#include "fakes.h"
#include "recording_peer.h"
#include "screens/products/product_page_model.h"
#include "root/app_root.h"
#include "services/http_client.h"

#include <QTest>
#include <memory>

struct CatalogFixture
{
    Fakes fakes{};
    // Built afresh for each case: the app-wide objects the view models under test are handed.
    std::unique_ptr<AppRoot> root;
    std::unique_ptr<RecordingPeer> peer;
    std::unique_ptr<TestClient> client;

    bool setUp()
    {
        fakes = Fakes::install();
        resetAppState();
        root.reset();
        root = std::make_unique<AppRoot>();
        peer = std::make_unique<RecordingPeer>();
        if (!peer->listen()) {
            return false;
        }
        client = std::make_unique<TestClient>(*peer);
        HomeController *home = &root->home();
        Json words = Json::object();
        for (const char *key : {"error_text", "error_internet", "internet_req", "site_error", "alert_error_connect",
                                "alert_error_more", "add_product", "item", "no_results_text", "related_products",
                                "rq_field_text", "vendor", "purchaser"}) {
            words[key] = std::string("w:") + key;
        }
        home->setWords(std::move(words));
        home->setSettings(Json{{"restrict_role_shop", ""}});
        return true;
    }

    // A product page handed what its view hands it.
    void wire(ProductPageModel &page) const
    {
        page.setHome(&root->home());
        page.setAuth(&root->auth());
        page.setCart(&root->cart());
    }

    void tearDown()
    {
        peer.reset();
        client.reset();
    }

    // The shop answers `path` with {"data": data}.
    void answer(const QString &path, const Json &data) const
    {
        peer->route(path, RecordingPeer::Reply::json(Json{{"data", data}}));
    }

    [[nodiscard]] static QString w(const char *key) { return QStringLiteral("w:") + QLatin1String(key); }

    // A failing answer: `status` with an empty body, or 0 for a connection reset.
    void fail(const QString &path, int status) const
    {
        peer->route(path, status ? RecordingPeer::Reply::json(QByteArrayLiteral("{}"), status) : RecordingPeer::Reply::reset());
    }

    // The failure table of a request: no internet, refused (showing `refusal`), no answer.
    static void addFailureRows(const char *refusal)
    {
        QTest::addColumn<int>("status"); // 0: the connection is reset
        QTest::addColumn<bool>("online");
        QTest::addColumn<QString>("shown");
        QTest::newRow("no internet") << 200 << false << w("error_internet");
        QTest::newRow("refused") << 500 << true << w(refusal);
        QTest::newRow("no answer") << 0 << true << w("error_internet");
    }

    // Bodies of the error snackbars shown so far, titles of the success ones.
    [[nodiscard]] static QStringList errors()
    {
        QStringList out;
        for (const auto &s : Snack::instance()->history()) {
            if (s.kind == Snack::Error) {
                out << s.body;
            }
        }
        return out;
    }
    [[nodiscard]] static QStringList successes()
    {
        QStringList out;
        for (const auto &s : Snack::instance()->history()) {
            if (s.kind == Snack::Success) {
                out << s.title;
            }
        }
        return out;
    }

    // Returns once a marker sent after them has come back: whatever the screen had sent by
    // now has reached the shop, so "nothing more was sent" can be checked.
    void settle() const { QVERIFY2(client->roundTrip(), "the marker got no answer"); }

    // Runs the event loop until the reply of every request the shop has received has ended at
    // the app's side, and the screens' continuations with it.
    [[nodiscard]] bool repliesEnded() const { return client->waitForFinished(int(peer->requests().size())); }
};
