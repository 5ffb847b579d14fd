/*
 * Checks that ProductCardInfo::read turns one shop entry of any JSON shape into a card, that
 * ProductListModel keeps only object entries as rows, and that CardStrip reads a strip's head and
 * its products. Data-driven slots hold JSON text per row, parse it with Json::parse and compare
 * each card field against that row's columns with QTEST, so the column names must match the QTEST
 * tags exactly. The model checks run under QAbstractItemModelTester, which fails the test on any
 * inconsistent model signal.
 */
#include "models/card_strip.h"
#include "models/product_card_info.h"
#include "models/product_list_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

// A product card read once from whatever shape the shop sends: texts or numbers, fields
// missing or of the wrong kind, entries that are no product; and the head of a strip.
class TestProductCards : public QObject
{
    Q_OBJECT

    static QStringList ids(const ProductListModel &list)
    {
        QStringList out;
        for (int i = 0; i < list.count(); ++i) {
            // Reads each row's card back through the ProductRole data role rather than through
            // at(), so the path a view takes is the one checked; the ids come out in row order.
            out << list.data(list.index(i), ProductListModel::ProductRole).value<ProductCardInfo>().productId;
        }
        return out;
    }

private Q_SLOTS:
    void readCard_data()
    {
        // An empty text in a column means that field read as empty, and an offer of -1 means the
        // card has no offer time.
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("price");
        QTest::addColumn<bool>("currency");
        QTest::addColumn<QString>("badge");
        QTest::addColumn<QString>("old");
        QTest::addColumn<bool>("quickAdd");
        QTest::addColumn<int>("offer");

        // Prices keep their separators exactly as sent, and the badge is the discount with a
        // percent sign added. In these rows quick add is on only where the price has a currency,
        // the product is not variable, and no stock field says it is out.
        QTest::newRow("texts, as the shop sends them")
            << R"({"id":"7","title":"Lamp","img":"http://shop.test/a.png","sell_price":"120,000","dis_price":"160,000",)"
               R"("discount":"25","is_in_stock":true,"stock_s":"instock","variable":false})"
            << "7" << "Lamp" << "http://shop.test/a.png" << "120,000" << true << "25%" << "160,000" << true << -1;
        // Numeric ids and prices come out as their plain decimal text with no grouping added, so
        // 120000 stays 120000.
        QTest::newRow("numbers for the id and prices")
            << R"({"id":7,"title":"Lamp","sell_price":120000,"dis_price":160000,"discount":25})"
            << "7" << "Lamp" << "" << "120000" << true << "25%" << "160000" << true << -1;
        // QML printed a number it held as 16, so the cards did.
        QTest::newRow("whole numbers sent with a fraction")
            << R"({"id":7.0,"title":1.0,"sell_price":1.5,"dis_price":0.0,"discount":16.0})"
            << "7" << "1" << "" << "1.5" << true << "16%" << "" << true << -1;
        // A zero discount and a zero old price both leave the badge and the old price empty.
        QTest::newRow("no discount") << R"({"id":1,"sell_price":"90,000","dis_price":"0","discount":"0"})"
                                     << "1" << "" << "" << "90,000" << true << "" << "" << true << -1;
        // A price that is not a number is kept as its text but marked as having no currency, and
        // that alone turns quick add off even though stock says instock.
        QTest::newRow("price is a word") << R"({"id":1,"sell_price":"Call us","is_in_stock":true,"stock_s":"instock"})"
                                         << "1" << "" << "" << "Call us" << false << "" << "" << false << -1;
        // An empty object gives an all-empty card: no id, no currency, no quick add, and an offer
        // of -1.
        QTest::newRow("nothing sent") << "{}" << "" << "" << "" << "" << false << "" << "" << false << -1;
        // Containers and null read as empty; a product without a picture sends img false,
        // which the picture then refuses as too short to be an address.
        QTest::newRow("wrong kinds")
            << R"({"id":{"v":7},"title":["Lamp"],"img":false,"sell_price":null,"dis_price":{},"discount":[25],"date":"soon"})"
            << "" << "" << "false" << "" << false << "" << "" << false << -1;
        // A variable product is read as usual but never gets quick add, even when it is in stock.
        QTest::newRow("variations are chosen on the page")
            << R"({"id":3,"sell_price":"10","variable":true,"is_in_stock":true,"stock_s":"instock"})"
            << "3" << "" << "" << "10" << true << "" << "" << false << -1;
        // Only a real true meant variations.
        QTest::newRow("variable as a text")
            << R"({"id":3,"sell_price":"10","variable":"true"})" << "3" << "" << "" << "10" << true << "" << "" << true << -1;
        // Either stock signal alone turns quick add off: a false is_in_stock here, or a stock_s of
        // outofstock in the next row.
        QTest::newRow("stock flag false") << R"({"id":3,"sell_price":"10","is_in_stock":false})"
                                          << "3" << "" << "" << "10" << true << "" << "" << false << -1;
        QTest::newRow("stock state out") << R"({"id":3,"sell_price":"10","is_in_stock":true,"stock_s":"outofstock"})"
                                         << "3" << "" << "" << "10" << true << "" << "" << false << -1;
        // The expected values fit the date list as days, hours, minutes and seconds: 0,1,30,0
        // gives 3600 + 30*60 = 5400, and the texts 1,0,0,5 give 86400 + 5 = 86405.
        QTest::newRow("offer with numbers") << R"({"id":4,"date":[0,1,30,0]})"
                                            << "4" << "" << "" << "" << false << "" << "" << false << 5400;
        QTest::newRow("offer with texts") << R"({"id":4,"date":["1","0","0","5"]})"
                                          << "4" << "" << "" << "" << false << "" << "" << false << 86405;
        // A count past int range is clamped to the largest int, 2147483647, rather than wrapped or
        // dropped.
        QTest::newRow("offer too long for an int") << R"({"id":4,"date":[1e300,0,0,0]})"
                                                   << "4" << "" << "" << "" << false << "" << "" << false << 2147483647;
    }
    void readCard()
    {
        QFETCH(QString, entry);
        const ProductCardInfo card = ProductCardInfo::read(Json::parse(entry.toStdString()));
        QTEST(card.productId, "id");
        QTEST(card.title, "title");
        QTEST(card.image, "image");
        QTEST(card.sellPrice, "price");
        QTEST(card.priceHasCurrency, "currency");
        QTEST(card.discountBadge, "badge");
        QTEST(card.oldPrice, "old");
        QTEST(card.quickAdd, "quickAdd");
        QTEST(card.offerSeconds, "offer");
    }

    // The quick add stops at the stock, whether the shop counts it in a number or a text.
    void stockLimit_data()
    {
        QTest::addColumn<QString>("stock");
        QTest::addColumn<int>("limit");
        QTest::newRow("number") << "5" << 5;
        // A stock sent as text is trimmed of blanks before it is read as a number.
        QTest::newRow("text") << R"(" 5 ")" << 5;
        // A fraction is cut toward zero: 4.7 gives a limit of 4.
        QTest::newRow("fraction") << "4.7" << 4;
        // stockLimit is optional; value_or(-1) turns an absent limit, from null or from a word
        // that is no number, into -1.
        QTest::newRow("none") << "null" << -1;
        QTest::newRow("a word") << R"("many")" << -1;
    }
    void stockLimit()
    {
        QFETCH(QString, stock);
        QFETCH(int, limit);
        // Each entry carries the same id, so only the stock field differs between rows.
        const ProductCardInfo card = ProductCardInfo::read(Json{{"id", 1}, {"stock", Json::parse(stock.toStdString())}});
        QCOMPARE(card.stockLimit.value_or(-1), limit);
    }

    void entriesThatAreNoProductAreLeftOut()
    {
        ProductListModel list;
        QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Only object entries become cards; numbers, strings, null, arrays and booleans are
        // skipped, and both the numeric id and the text id are kept in their order.
        list.replace(Json::parse(R"([1, "x", null, {"id": 1}, [], {"id": "2"}, true])"));
        QCOMPARE(ids(list), (QStringList{"1", "2"}));

        // A page of nothing but scraps adds no rows.
        QSignalSpy inserted(&list, &QAbstractItemModel::rowsInserted);
        // A page with no object entry must emit no rowsInserted at all, not an empty insert, while
        // the one-card page after it gives exactly one signal.
        list.append(Json::parse(R"([0, "y"])"));
        QCOMPARE(inserted.size(), 0);
        list.append(Json::parse(R"([{"id": 3}])"));
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(ids(list), (QStringList{"1", "2", "3"}));

        // A single object in place of an array empties the list rather than being taken as one
        // card.
        list.replace(Json::parse(R"({"id": 4})"));
        QCOMPARE(list.count(), 0);
        // Outside the list: an empty card, not a crash.
        QCOMPARE(list.at(5).productId, QString());
    }

    void stripHead_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("categoryId");
        QTest::addColumn<int>("cards");
        // cat_id is read as text whether sent as a string or a number, and the products array
        // gives the card count.
        QTest::newRow("a category's list")
            << R"({"title":"Electronics","subtitle":"","cat_id":"20","products":[{"id":1},{"id":2}]})" << "Electronics"
            << "20" << 2;
        QTest::newRow("category as a number") << R"({"title":"E","cat_id":20,"products":[]})" << "E" << "20" << 0;
        QTest::newRow("category as a whole number with a fraction") << R"({"cat_id":20.0})" << "" << "20" << 0;
        // A category of 0 means none, so categoryId comes out empty; the next row shows this holds
        // with blanks around the 0 as well.
        QTest::newRow("no category") << R"({"title":"Best","cat_id":"0","products":[{"id":1}]})" << "Best" << "" << 1;
        QTest::newRow("no category, blanks around") << R"({"cat_id":" 0 "})" << "" << "" << 0;
        QTest::newRow("category missing") << R"({"title":"Best"})" << "Best" << "" << 0;
        // Products that are not an array give no cards, and in the next row a head that is not an
        // object leaves title and category empty.
        QTest::newRow("products not a list") << R"({"title":"Best","products":{"id":1}})" << "Best" << "" << 0;
        QTest::newRow("not an object") << R"([{"id":1}])" << "" << "" << 0;
    }
    void stripHead()
    {
        QFETCH(QString, list);
        CardStrip strip;
        strip.read(Json::parse(list.toStdString()));
        QTEST(strip.title(), "title");
        QTEST(strip.categoryId(), "categoryId");
        QTEST(strip.products()->count(), "cards");
    }

    void offerBandHead()
    {
        CardStrip strip;
        // headChanged must fire once for the whole read, though both the color and the picture
        // change in it.
        QSignalSpy head(&strip, &CardStrip::headChanged);
        strip.read(Json{{"color", "#B4232A"},
                        {"img", "http://shop.test/offers.png"},
                        {"products", Json::array({{{"id", 100}, {"date", Json::array({0, 0, 1, 0})}}})}});
        QCOMPARE(head.size(), 1);
        QCOMPARE(strip.color(), QStringLiteral("#B4232A"));
        QCOMPARE(strip.picture(), QStringLiteral("http://shop.test/offers.png"));
        // The date 0,0,1,0 gives 60 seconds, the same reading readCard checks.
        QCOMPARE(strip.products()->at(0).offerSeconds, 60);
        // A list the app titles itself keeps the shop's category only where it is one.
        strip.reset(QStringLiteral("Related"), QStringLiteral("0"), Json::array());
        QCOMPARE(strip.title(), QStringLiteral("Related"));
        QCOMPARE(strip.categoryId(), QString());
        QCOMPARE(strip.color(), QString());
        QCOMPARE(strip.products()->count(), 0);
    }
};

QTEST_GUILESS_MAIN(TestProductCards)
#include "tst_product_cards.moc"
