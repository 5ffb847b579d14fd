/*
 * Qt Test cases for the front page and the small rules its cards use. They cover how frontSections
 * maps the shop's sort list and rest data to section kinds, and a FrontScreenModel built from a
 * full startup fixture. They also test banner limits, slider height, link and deep-link targets,
 * following links, picture and text thresholds, web-only picture addresses, stock labels, quick
 * add and offer countdown parsing. init() installs fakes, resets app state and destroys the old
 * AppRoot before making a new one, so two roots never exist at once. Models are wired to the
 * root's home and shop-start controllers as their views would wire them.
 */
#include "controllers/cart_controller.h"
#include "model_rows.h"
#include "controllers/home_controller.h"
#include "core/navigator.h"
#include "fakes.h"
#include "fixtures.h"
#include "models/card_rules.h"
#include "models/card_strip.h"
#include "models/link_target.h"
#include "root/app_root.h"
#include "screens/fronts/front_screen_model.h"
#include "screens/fronts/front_sections.h"
#include "screens/splash/startup_data.h"
#include "shop_entries.h"
#include "controllers/auth_controller.h"

#include <QTest>

namespace {

// Each section is rendered as "kind:key", for example "custom_list_2:custom_list_banner", so a
// whole dispatch compares as one string list.
QStringList kinds(const QVector<FrontSection> &sections)
{
    QStringList out;
    for (const auto &s : sections) {
        out << sectionKindName(s.kind) + QLatin1Char(':') + s.key;
    }
    return out;
}

Json parse(const char *text)
{
    return Json::parse(text);
}
} // namespace

class TestFront : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_fakes = Fakes::install();
        resetAppState();
        m_root.reset();
        m_root = std::make_unique<AppRoot>();
    }

    // Sort entries that are not text, keys that match nothing, and a sort value that is not a list
    // are all dropped, while repeats and order are kept. Keys such as "slider_2" do not count as
    // the exact key "slider".
    void sectionDispatch_data()
    {
        QTest::addColumn<QString>("sort");
        QTest::addColumn<QString>("rest");
        QTest::addColumn<QStringList>("sections");
        QTest::newRow("empty") << "[]" << "{}" << QStringList{};
        QTest::newRow("not a list") << R"("slider")" << "{}" << QStringList{};
        QTest::newRow("unknown key skipped, order kept")
            << R"(["cats","video_wall","slider"])" << "{}" << QStringList{"cats:cats", "slider:slider"};
        QTest::newRow("repeated key") << R"(["slider","slider"])" << "{}" << QStringList{"slider:slider", "slider:slider"};
        QTest::newRow("exact keys must match exactly")
            << R"(["slider_2","cats_top","my_scroll_menu"])" << "{}" << QStringList{};
        // A key containing both offers and banner goes to amazing_offers, whichever way round the
        // words appear.
        QTest::newRow("offers before banner") << R"(["amazing_offers_banner","banner_amazing_offers"])" << "{}"
                                              << QStringList{"amazing_offers:amazing_offers_banner",
                                                             "amazing_offers:banner_amazing_offers"};
        QTest::newRow("custom list before banner") << R"(["custom_list_banner"])" << "{}"
                                                   << QStringList{"custom_list_2:custom_list_banner"};
        // Only custom_list_1 with design "1" stays custom_list_1. The numeric design 1 on
        // custom_list_3 and the missing entry for custom_list_4 both give custom_list_2.
        QTest::newRow("design from data")
            << R"(["custom_list_1","custom_list_2","custom_list_3","custom_list_4"])"
            << R"({"custom_list_1":{"design":"1"},"custom_list_2":{"design":"2"},"custom_list_3":{"design":1}})"
            << QStringList{"custom_list_1:custom_list_1", "custom_list_2:custom_list_2", "custom_list_2:custom_list_3",
                           "custom_list_2:custom_list_4"};
        QTest::newRow("contained keys") << R"(["banner_7","home_last_posts","amazing_offers2","scroll_menu"])" << "{}"
                                        << QStringList{"banner:banner_7", "last_posts:home_last_posts",
                                                       "amazing_offers:amazing_offers2", "scroll_menu:scroll_menu"};
        QTest::newRow("entries that are no text") << R"([1,null,{"k":"slider"},"cats"])" << "{}" << QStringList{"cats:cats"};
    }
    void sectionDispatch()
    {
        QFETCH(QString, sort);
        QFETCH(QString, rest);
        QFETCH(QStringList, sections);
        QCOMPARE(kinds(frontSections(Json::parse(sort.toStdString()), Json::parse(rest.toStdString()))), sections);
    }

    void frontPageFromStartupData()
    {
        // The startup fixture is spread into home, auth and cart first, as at start-up.
        QVERIFY(distributeStartupData(loadFixture(QStringLiteral("startup_full_en.json")), *home(),
                                      m_root->auth(), m_root->cart()));
        FrontScreenModel model;
        model.setHome(&m_root->home());
        model.setShopStart(&m_root->shopStart());
        QCOMPARE(model.sliderHeight(), 180.0);
        QStringList order;
        for (const QVariant &s : model.sections()) {
            order << s.toMap().value(QStringLiteral("kind")).toString();
        }
        QCOMPARE(order, (QStringList{"slider", "scroll_menu", "cats", "amazing_offers", "custom_list_1", "banner",
                                     "custom_list_2", "last_posts", "banner"}));
        // Section 5 is the first banner and shows two pictures; the second targets a page.
        const QVariantList pair = model.sections()[5].toMap().value(QStringLiteral("data")).toList();
        QCOMPARE(pair.size(), 2);
        QCOMPARE(pair[1].toMap().value(QStringLiteral("type")).toString(), QStringLiteral("page"));
        QVERIFY(pair[1].toMap().value(QStringLiteral("img")).toString().endsWith(QLatin1String("banner-1.png")));
        // Latest posts arrive as a ValueRows model, not as a plain list.
        auto *posts = model.sections()[7].toMap().value(QStringLiteral("data")).value<ValueRows *>();
        QCOMPARE(posts->count(), 3);
        QCOMPARE(field(posts, 2, "title").toString(),
                 QStringLiteral("Which backpack for travel?"));
        QCOMPARE(model.sections()[8].toMap().value(QStringLiteral("data")).toList().size(), 1);
        auto *offers = model.sections()[3].toMap().value(QStringLiteral("data")).value<CardStrip *>();
        QVERIFY(offers);
        QCOMPARE(offers->products()->count(), 4);
        QCOMPARE(offers->color(), QStringLiteral("#B4232A"));
        // The offer whose time came as texts counts down like the others.
        QCOMPARE(offers->products()->at(2).offerSeconds, 5400);
        auto *grid = model.sections()[4].toMap().value(QStringLiteral("data")).value<CardStrip *>();
        QCOMPARE(grid->subtitle(), QStringLiteral("What everyone buys this month"));
        // The grid (custom_list_1) carries no category id, while the strip (custom_list_2) carries
        // "20" and six products.
        QCOMPARE(grid->categoryId(), QString());
        auto *strip = model.sections()[6].toMap().value(QStringLiteral("data")).value<CardStrip *>();
        QCOMPARE(strip->categoryId(), QStringLiteral("20"));
        QCOMPARE(strip->products()->count(), 6);
    }

    void bannerData_data()
    {
        QTest::addColumn<QString>("banner");
        QTest::addColumn<int>("shown");
        QTest::newRow("one") << R"([{"img_0":"a","type_0":"page","value_0":3}])" << 1;
        // A banner shows at most two entries, and a value that is not a list or is null shows
        // none.
        QTest::newRow("three: only two") << R"([{"img_0":"a"},{"img_1":"b"},{"img_2":"c"}])" << 2;
        QTest::newRow("not a list") << R"({"img_0":"a"})" << 0;
        QTest::newRow("missing") << "null" << 0;
    }
    void bannerData()
    {
        QFETCH(QString, banner);
        QFETCH(int, shown);
        home()->setSort(parse(R"(["banner_1"])"));
        home()->setRestData(Json{{"banner_1", Json::parse(banner.toStdString())}});
        FrontScreenModel model;
        model.setHome(&m_root->home());
        model.setShopStart(&m_root->shopStart());
        QCOMPARE(model.sections().size(), 1);
        QCOMPARE(model.sections()[0].toMap().value(QStringLiteral("data")).toList().size(), shown);
    }

    void sliderHeightWithoutANumber()
    {
        // A height that is not a number reads as 0.0. Each reading uses a newly built front model.
        home()->setHeightSlider(QStringLiteral("null"));
        QCOMPARE(freshFront()->sliderHeight(), 0.0);
        home()->setHeightSlider(QStringLiteral("210.5"));
        QCOMPARE(freshFront()->sliderHeight(), 210.5);
    }

    void linkTargets_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QVariant>("id");
        const int push = LinkAction::Push, none = LinkAction::None, out = LinkAction::OpenOutside;
        // Product ids keep the type they came in with (15 stays a number, "15" stays text). Page
        // ids become numbers, including "12" and the QML double 12.0. Category ids become text, so
        // 7 turns into "7".
        QTest::newRow("product number") << "product" << QVariant(15) << push << "Product" << QVariant(15);
        QTest::newRow("product text") << "product" << QVariant("15") << push << "Product" << QVariant("15");
        QTest::newRow("page 12") << "page" << QVariant(12) << push << "PageScreen" << QVariant(12);
        QTest::newRow("page as text") << "page" << QVariant("12") << push << "PageScreen" << QVariant(12);
        QTest::newRow("page from QML number") << "page" << QVariant(12.0) << push << "PageScreen" << QVariant(12);
        QTest::newRow("page not a number") << "page" << QVariant("faq") << none << "" << QVariant();
        QTest::newRow("category as text") << "product_cat" << QVariant(7) << push << "SubCategory" << QVariant("7");
        QTest::newRow("web link") << "link" << QVariant("https://example.com/x") << out << "" << QVariant();
        QTest::newRow("phone link") << "link" << QVariant("tel:02100000000") << out << "" << QVariant();
        // A file link, an empty link, an unknown type and a missing id all yield LinkAction::None.
        QTest::newRow("local file link") << "link" << QVariant("file:///etc/passwd") << none << "" << QVariant();
        QTest::newRow("empty link") << "link" << QVariant("") << none << "" << QVariant();
        QTest::newRow("unknown type") << "video" << QVariant(3) << none << "" << QVariant();
        QTest::newRow("missing id") << "product" << QVariant() << none << "" << QVariant();
    }
    void linkTargets()
    {
        QFETCH(QString, type);
        QFETCH(QVariant, value);
        QFETCH(int, kind);
        QFETCH(QString, screen);
        QFETCH(QVariant, id);
        const LinkAction action = links::target(type, value);
        QCOMPARE(int(action.kind), kind);
        // The screen name is only compared for Push; other kinds must expect an empty name.
        QCOMPARE(action.kind == LinkAction::Push ? routes::name(action.screen) : QString(), screen);
        if (kind == LinkAction::Push) {
            QCOMPARE(action.args.value(QStringLiteral("id")), id);
        }
        if (kind == LinkAction::OpenOutside) {
            QCOMPARE(action.url, QUrl(value.toString()));
        }
    }

    void deepLinks_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QVariant>("id");
        // On the app's own scheme, product and category ids stay text, page and post ids become
        // numbers, and search carries no id. A link kind, any other scheme and a missing id push
        // nothing.
        QTest::newRow("product") << "orvanta://product/15" << "Product" << QVariant("15");
        QTest::newRow("category") << "orvanta://product_cat/7" << "SubCategory" << QVariant("7");
        QTest::newRow("page") << "orvanta://page/12" << "PageScreen" << QVariant(12);
        QTest::newRow("post") << "orvanta://post/42" << "PostScreen" << QVariant(42);
        QTest::newRow("search") << "orvanta://search" << "SearchScreen" << QVariant();
        QTest::newRow("no link kind") << "orvanta://link/https%3A%2F%2Fexample.com" << "" << QVariant();
        QTest::newRow("other scheme") << "https://shop.example/product/15" << "" << QVariant();
        QTest::newRow("missing id") << "orvanta://product" << "" << QVariant();
    }
    void deepLinks()
    {
        QFETCH(QString, link);
        QFETCH(QString, screen);
        QFETCH(QVariant, id);
        const LinkAction action = links::deepLink(QUrl(link));
        QCOMPARE(action.kind == LinkAction::Push ? routes::name(action.screen) : QString(), screen);
        // Rows that push nothing expect an invalid QVariant, so their args must hold no id.
        QCOMPARE(action.args.value(QStringLiteral("id")), id);
    }

    void followingALink()
    {
        // The page is pushed with a fade and the product with the platform transition. The post id
        // "42" becomes the number 42. Only the web link reaches the launcher, in browser mode; the
        // file link is dropped.
        Links::follow(QStringLiteral("page"), 12);
        Links::openProduct(15, true);
        Links::openPost(QStringLiteral("42"));
        Links::follow(QStringLiteral("link"), QStringLiteral("https://example.com/x"));
        Links::follow(QStringLiteral("link"), QStringLiteral("file:///etc/passwd"));
        const auto &stack = Navigator::instance()->stack();
        QCOMPARE(Navigator::instance()->screens(),
                 (QStringList{QStringLiteral("PageScreen"), QStringLiteral("Product"), QStringLiteral("PostScreen")}));
        QCOMPARE(stack[0].transition, Navigator::Fade);
        QCOMPARE(stack[1].transition, Navigator::Platform);
        QCOMPARE(stack[2].args.value(QStringLiteral("id")), QVariant(42));
        QCOMPARE(m_fakes.urlLauncher->opened.size(), 1);
        QCOMPARE(m_fakes.urlLauncher->opened[0].second, UrlLauncher::Mode::Browser);
    }

    void pictureAndTextThresholds()
    {
        QVERIFY(!CardRules::hasImage(QStringLiteral("http://1")));
        QVERIFY(CardRules::hasImage(QStringLiteral("http://12")));
        QVERIFY(!CardRules::hasImage(QVariant()));
        QVERIFY(!CardRules::hasImage(QStringLiteral("http://123"), CardRules::kPostImageMin));
        QVERIFY(CardRules::hasImage(QStringLiteral("http://1234"), CardRules::kPostImageMin));
        QVERIFY(!CardRules::showPostDesc(QStringLiteral("short")));
        QVERIFY(CardRules::showPostDesc(QStringLiteral("longer")));
        // "Reading time: minutes" without a number is left out.
        QVERIFY(CardRules::showReadingTime(QStringLiteral("6")));
        QVERIFY(CardRules::showReadingTime(6));
        // No value, empty text, a blank and zero all hide the reading time.
        for (const QVariant &none : {QVariant(), QVariant(QString()), QVariant(QStringLiteral(" ")), QVariant(0)}) {
            QVERIFY(!CardRules::showReadingTime(none));
        }
    }

    // The image loader reads local files and the app's resources by itself, so a server address
    // reaches a picture only when it is a web address.
    void onlyWebPictures_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("shown");
        QTest::newRow("https") << "https://shop.example/a.png" << true;
        QTest::newRow("http, upper-case scheme") << "HTTP://shop.example/a.png" << true;
        QTest::newRow("local file") << "file:///home/shopper/.config/orvanta/prefs.json" << false;
        QTest::newRow("local file, upper-case") << "FILE:///etc/hostname" << false;
        QTest::newRow("app resource") << "qrc:/Orvanta/assets/img/avatar.jpeg" << false;
        QTest::newRow("image provider") << "image://icon/cart" << false;
        QTest::newRow("data") << "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAAB" << false;
        QTest::newRow("no scheme") << "/wp-content/uploads/a.png" << false;
        QTest::newRow("no host") << "http:///etc/hostname" << false;
        // A leading blank is not trimmed away, so the address is refused.
        QTest::newRow("leading blank") << "  file:///etc/hostname" << false;
    }
    void onlyWebPictures()
    {
        QFETCH(QString, address);
        QFETCH(bool, shown);
        // hasImage, webPicture and the home media entry must all agree on the same address.
        QCOMPARE(CardRules::hasImage(address), shown);
        QCOMPARE(CardRules::webPicture(address).isEmpty(), !shown);
        putMedia(m_root->home(), "search_img", address.toStdString());
        QCOMPARE(m_root->home().mediaEntry(QStringLiteral("search_img")).isEmpty(), !shown);
    }

    void stockLabels_data()
    {
        QTest::addColumn<QString>("product");
        QTest::addColumn<bool>("labelOn");
        QTest::addColumn<QStringList>("row");
        QTest::addColumn<QStringList>("tile");
        QTest::addColumn<QStringList>("listCard");
        const QString in = QStringLiteral("in_stock"), out = QStringLiteral("o_stock");
        // Row cards show only the in-stock flag, tiles show both the flag and the out-of-stock
        // state, and list cards show only the state. With the label setting off, the in-stock
        // label hides, but out-of-stock still shows.
        QTest::newRow("in stock but out of stock state")
            << R"({"is_in_stock":true,"stock_s":"outofstock"})" << true << QStringList{in} << QStringList{in, out}
            << QStringList{out};
        QTest::newRow("in stock") << R"({"is_in_stock":true,"stock_s":"instock"})" << true << QStringList{in}
                                  << QStringList{in} << QStringList{in};
        QTest::newRow("label off") << R"({"is_in_stock":true,"stock_s":"instock"})" << false << QStringList{}
                                   << QStringList{} << QStringList{};
        QTest::newRow("out of stock, label off") << R"({"is_in_stock":false,"stock_s":"outofstock"})" << false
                                                 << QStringList{out} << QStringList{out} << QStringList{out};
        QTest::newRow("nothing known") << "{}" << true << QStringList{} << QStringList{} << QStringList{};
    }
    void stockLabels()
    {
        QFETCH(QString, product);
        QFETCH(bool, labelOn);
        QFETCH(QStringList, row);
        QFETCH(QStringList, tile);
        QFETCH(QStringList, listCard);
        const ProductCardInfo p = ProductCardInfo::read(Json::parse(product.toStdString()));
        const Json settings{{"display_in_stock_label", labelOn}};
        QCOMPARE(CardRules::stockLabels(p, settings, CardRules::Row), row);
        QCOMPARE(CardRules::stockLabels(p, settings, CardRules::Tile), tile);
        QCOMPARE(CardRules::stockLabels(p, settings, CardRules::ListCard), listCard);
    }

    void quickAddOnlyWhenBuyable_data()
    {
        QTest::addColumn<QString>("product");
        QTest::addColumn<bool>("offered");
        QTest::newRow("priced, in stock") << R"({"sell_price":"120,000","is_in_stock":true,"stock_s":"instock"})" << true;
        // Unknown stock still allows quick add. Quick add is refused when the flag or the state
        // says out of stock, when the price is text like "Call for price", or when there is no
        // price.
        QTest::newRow("stock not told") << R"({"sell_price":"120,000"})" << true;
        QTest::newRow("out of stock") << R"({"sell_price":"120,000","is_in_stock":false,"stock_s":"outofstock"})" << false;
        QTest::newRow("flag says in, state says out") << R"({"sell_price":"120,000","is_in_stock":true,"stock_s":"outofstock"})" << false;
        QTest::newRow("call for price") << R"({"sell_price":"Call for price","is_in_stock":true,"stock_s":"instock"})" << false;
        QTest::newRow("no price") << R"({"is_in_stock":true,"stock_s":"instock"})" << false;
    }
    void quickAddOnlyWhenBuyable()
    {
        QFETCH(QString, product);
        const Json p = Json::parse(product.toStdString());
        // The plain JSON check and the parsed card must agree.
        QTEST(buyableFromCard(p), "offered");
        QTEST(ProductCardInfo::read(p).quickAdd, "offered");
    }

    void countdownStart_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<qint64>("seconds");
        // The list is read as days, hours, minutes, seconds. [2,3,4,5] is 172800 + 10800 + 240 + 5
        // = 183845, and [1] alone is one day, 86400. An unreadable "x" counts as zero, so
        // ["x",1,0,0] is 3600.
        QTest::newRow("1 h 30 min") << "[0,1,30,0]" << qint64(5400);
        QTest::newRow("days become hours") << "[2,3,4,5]" << qint64(2 * 86400 + 3 * 3600 + 4 * 60 + 5);
        QTest::newRow("texts") << R"(["0","1","30","0"])" << qint64(5400);
        QTest::newRow("short list") << "[1]" << qint64(86400);
        QTest::newRow("unreadable entry") << R"(["x",1,0,0])" << qint64(3600);
        // A negative total becomes 0, and 1.9 minutes is cut down to one whole minute, 60.
        QTest::newRow("negative") << "[0,-2,0,0]" << qint64(0);
        // Cast unchecked, these once wrapped around to a negative or garbage count.
        QTest::newRow("huge number") << "[1e300,0,0,0]" << qint64(2147483647);
        QTest::newRow("huge text") << R"(["99999999999999999999",0,0,0])" << qint64(0);
        QTest::newRow("fraction") << "[0,0,1.9,0]" << qint64(60);
        QTest::newRow("absent") << "null" << qint64(-1);
        QTest::newRow("not a list") << R"("soon")" << qint64(-1);
    }
    void countdownStart()
    {
        QFETCH(QString, date);
        QFETCH(qint64, seconds);
        QCOMPARE(qint64(ProductCardInfo::read(Json{{"date", Json::parse(date.toStdString())}}).offerSeconds), seconds);
    }

private:
    // The root is rebuilt by init() for every case.
    std::unique_ptr<AppRoot> m_root;
    // A front page as its view builds it.
    [[nodiscard]] std::unique_ptr<FrontScreenModel> freshFront() const
    {
        auto front = std::make_unique<FrontScreenModel>();
        front->setHome(&m_root->home());
        front->setShopStart(&m_root->shopStart());
        return front;
    }
    [[nodiscard]] HomeController *home() const { return &m_root->home(); }
    // Holds what Fakes::install() returned in the latest init(), so its URL launcher is the one
    // the links under test reach.
    Fakes m_fakes{};
};

// QTEST_GUILESS_MAIN runs these cases without a GUI application object.
QTEST_GUILESS_MAIN(TestFront)
#include "tst_front.moc"
