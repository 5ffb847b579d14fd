/*
 * Qt Test cases for the rich-text helpers that prepare server HTML for display. sanitizeRichText
 * strips addresses that are not on the web, styledRichText wraps markup with a style sheet and
 * text direction, stretchTables widens tables and cells, and mirrorTableRows reverses cell order.
 * Besides exact string comparisons, some tests render the prepared markup with a ResourceRecorder
 * document and check every address the text engine requested. Encoded forms that string checks
 * could miss are caught that way.
 */
#include "models/resource_recorder.h"
#include "models/rich_text.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QTextDocument>

namespace {
// Every address the text engine asks for while it parses, lays out and draws the text, as the
// rich-text view drives it.
QStringList addressesAskedFor(const QString &html)
{
    // After drawing, asked holds the URLs the document requested, read below in order.
    ResourceRecorder doc;
    doc.setHtml(html);
    // A real width lets layout size pictures and tables, and painting onto the canvas can request
    // resources a second time.
    doc.setTextWidth(400);
    QImage canvas(400, 400, QImage::Format_ARGB32);
    QPainter painter(&canvas);
    doc.drawContents(&painter);
    QStringList out;
    // A picture with no address gives an empty string here, which callers skip.
    for (const QUrl &url : doc.asked) {
        out << url.toString();
    }
    return out;
}
} // namespace

// The product description is server HTML shown as rich text: nothing in it may make the text
// engine read a local file or the app's own resources.
class TestProductDescription : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Web addresses stay. File, resource and relative addresses lose their src, source or
    // background attribute or style url(). Style and link elements go entirely. A quoted > does
    // not end a tag, and a trailing unclosed tag or comment is dropped. Links, comments, entities
    // and a bare < in text pass through.
    void sanitize_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("expected");
        QTest::newRow("web picture stays") << QStringLiteral("<p>a<img src=\"https://shop.example/a.png\" width=\"40\"></p>")
                                           << QStringLiteral("<p>a<img src=\"https://shop.example/a.png\" width=\"40\"></p>");
        QTest::newRow("file picture loses its address") << QStringLiteral("<img src=\"file:///etc/passwd\">") << QStringLiteral("<img>");
        QTest::newRow("unquoted and upper case") << QStringLiteral("<IMG SRC=FILE:///x.png>") << QStringLiteral("<IMG>");
        QTest::newRow("resource address") << QStringLiteral("<img src='qrc:/Orvanta/assets/img/toman.png'>") << QStringLiteral("<img>");
        QTest::newRow("relative address resolves into the app") << QStringLiteral("<img src=\"assets/img/x.png\">") << QStringLiteral("<img>");
        QTest::newRow("the old 'source' attribute") << QStringLiteral("<img source=\"/etc/x.png\" alt=\"x\">") << QStringLiteral("<img alt=\"x\">");
        QTest::newRow("a quoted > does not end the tag") << QStringLiteral("<img alt=\"a>b\" src=\"file:///x.png\">")
                                                         << QStringLiteral("<img alt=\"a>b\">");
        QTest::newRow("an encoded scheme is not the web") << QStringLiteral("<img src=\"&#102;ile:///x.png\">") << QStringLiteral("<img>");
        QTest::newRow("table background") << QStringLiteral("<table background=\"file:///x.png\"><tr><td background=x.png>1</td></tr></table>")
                                          << QStringLiteral("<table><tr><td>1</td></tr></table>");
        QTest::newRow("style picture from a file")
            << QStringLiteral("<td style=\"background-image: url('file:///x.png')\">1</td>") << QStringLiteral("<td>1</td>");
        QTest::newRow("style picture from the web")
            << QStringLiteral("<td style=\"background-image:url(https://s/x.png)\">1</td>")
            << QStringLiteral("<td style=\"background-image:url(https://s/x.png)\">1</td>");
        QTest::newRow("server style sheets go") << QStringLiteral("<style>@import url(file:///x.css); p{}</style><p>t</p>")
                                                << QStringLiteral("<p>t</p>");
        QTest::newRow("linked style sheets go") << QStringLiteral("<link rel=\"stylesheet\" href=\"file:///x.css\"><p>t</p>")
                                                << QStringLiteral("<p>t</p>");
        // Left open, it would swallow the markup the description is wrapped in.
        QTest::newRow("an unclosed tag at the end goes") << QStringLiteral("<p>a</p><img src=\"http://shop.")
                                                        << QStringLiteral("<p>a</p>");
        QTest::newRow("an unclosed comment at the end goes") << QStringLiteral("<p>a</p><!-- <b>") << QStringLiteral("<p>a</p>");
        QTest::newRow("links and text untouched") << QStringLiteral("<a href=\"https://s/p\">برگه</a> 3 < 4 &amp; <!-- <img src=x> -->")
                                                  << QStringLiteral("<a href=\"https://s/p\">برگه</a> 3 < 4 &amp; <!-- <img src=x> -->");
    }
    void sanitize()
    {
        QFETCH(QString, html);
        QFETCH(QString, expected);
        // The comparison is exact, so attribute order, quoting and letter case must come out as
        // the expected text shows them.
        QCOMPARE(sanitizeRichText(html), expected);
    }

    // Written the ways Qt's reader still understands: entities in names and values, quoted
    // names, blanks and backslashes. Whatever the text engine then asks for is on the web.
    void bypassesLoadNothingOffTheWeb_data()
    {
        QTest::addColumn<QString>("html");
        QTest::newRow("entity in the attribute name") << QStringLiteral("<p>x<img s&#114;c=\"file:///etc/z\"></p>");
        QTest::newRow("entity in the scheme's colon") << QStringLiteral("<img src=\"file&#58;///etc/w\">");
        QTest::newRow("hex entity in the scheme") << QStringLiteral("<img src=\"&#x66;ile:///etc/h\">");
        QTest::newRow("quoted attribute name") << QStringLiteral("<img \"src\"=\"file:///etc/q\">");
        QTest::newRow("backslash in the value") << QStringLiteral("<img src=\"fi\\le:///etc/b\">");
        QTest::newRow("entity in url(") << QStringLiteral("<p style=\"background-image:url&#40;file:///etc/bg)\">x</p>");
        QTest::newRow("background on a span") << QStringLiteral("<span style=\"background-image: url(&#102;ile:///etc/s)\">x</span>");
        QTest::newRow("entity in a cell background") << QStringLiteral("<table><tr><td b&#97;ckground=\"file:///etc/t\">1</td></tr></table>");
        QTest::newRow("resource by entity") << QStringLiteral("<img src=\"q&#114;c:/Orvanta/assets/img/toman.png\">");
    }
    void bypassesLoadNothingOffTheWeb()
    {
        QFETCH(QString, html);
        const QString shown = styledRichText(html, QStringLiteral("p{color:#333}"));
        for (const QString &address : addressesAskedFor(shown)) {
            if (address.isEmpty()) {
                continue; // a picture without an address loads nothing
            }
            // The failure message shows the address and the sanitized markup that led to it.
            QVERIFY2(address.startsWith(QLatin1String("https://")) || address.startsWith(QLatin1String("http://")),
                     qPrintable(QStringLiteral("asked for %1 by %2").arg(address, sanitizeRichText(html))));
        }
    }
    void webPicturesAreStillAskedFor_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QStringList>("pictures");
        // Both pictures must still be requested, in document order, after tables are stretched
        // with per-cell widths.
        const QString a = QStringLiteral("https://shop.example/a.png");
        const QString b = QStringLiteral("https://shop.example/b.png");
        QTest::newRow("beside text") << QStringLiteral("<p>a<img src=\"%1\" width=\"40\"></p>").arg(a) << QStringList{a};
        // Widths without heights, one in a table: the engine's own stand-in never finished this.
        QTest::newRow("width only, in a table")
            << QStringLiteral("<p><img src=\"%1\" width=\"320\"></p><table><tr><td>x<img src=\"%2\" width=\"40\"></td></tr></table>")
                   .arg(a, b)
            << QStringList{a, b};
    }
    void webPicturesAreStillAskedFor()
    {
        QFETCH(QString, html);
        QFETCH(QStringList, pictures);
        // Stretching runs before styling, the same order used for shown descriptions.
        QStringList asked = addressesAskedFor(styledRichText(stretchTables(html, true), QString()));
        asked.removeDuplicates(); // once to lay the text out, again to draw it
        QCOMPARE(asked, pictures);
    }
    // Text that still held a way off the web keeps its words, without the markup.
    void aBypassLeavesPlainText()
    {
        // Tags drop, the picture becomes U+FFFC, the paragraph becomes a line break, and the
        // escaped &lt; stays escaped.
        QCOMPARE(sanitizeRichText(QStringLiteral("<b>Warm</b> light<img s&#114;c=\"file:///etc/z\"><p>2 &lt; 3</p>")),
                 QStringLiteral("Warm light\uFFFC<br>2 &lt; 3"));
    }

    void stylesComeFirst()
    {
        // The style sheet sits in the head ahead of the body and the content is wrapped in a div;
        // passing true as the third argument gives that div dir="rtl".
        const QString out = styledRichText(QStringLiteral("<p>x</p>"), QStringLiteral("td { text-align: center; }"));
        QVERIFY(out.startsWith(QStringLiteral("<html><head><style>td { text-align: center; }</style></head><body>")));
        QVERIFY(out.endsWith(QStringLiteral("<div><p>x</p></div></body></html>")));
        QVERIFY(styledRichText(QStringLiteral("<p>x</p>"), QString(), true).contains(QStringLiteral("<div dir=\"rtl\"><p>x</p>")));
    }

    void tablesStretch()
    {
        // The opening table tag is rewritten in lower case with width="100%" first and its other
        // attributes kept, while the closing tag is left as it was. With true, each cell also gets
        // a width, 33% for these two cells.
        const QString html = QStringLiteral("<TABLE border=1><tr><th>a</th><td>b</td></tr></TABLE>");
        QCOMPARE(stretchTables(html, true),
                 QStringLiteral("<table width=\"100%\" border=1><tr><th width=\"33%\">a</th><td width=\"33%\">b</td></tr></TABLE>"));
        QCOMPARE(stretchTables(html, false), QStringLiteral("<table width=\"100%\" border=1><tr><th>a</th><td>b</td></tr></TABLE>"));
    }

    void tableRowsMirror_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("mirrored");
        // Cells in each row are reversed, each keeping its own tag case and attributes. Tables
        // without an align get align="right". Blanks between cells are dropped. Rows with one
        // cell, an unclosed cell or text between cells are left as they are. A nested table gains
        // the alignment while its outer row keeps its order.
        QTest::newRow("header and cells")
            << "<table><tr><th>a</th><td>b</td><td x=\"1\">c</td></tr><TR><TD>d</TD><td>e</td></TR></table>"
            << "<table align=\"right\"><tr><td x=\"1\">c</td><td>b</td><th>a</th></tr><TR><td>e</td><TD>d</TD></TR></table>";
        QTest::newRow("a table's own alignment stays")
            << "<TABLE align=left><tr><td>a</td><td>b</td></tr></TABLE>" << "<TABLE align=left><tr><td>b</td><td>a</td></tr></TABLE>";
        QTest::newRow("blanks between cells") << "<tr>\n <td>a</td>\n <td>b</td>\n</tr>" << "<tr><td>b</td><td>a</td></tr>";
        QTest::newRow("one cell") << "<tr><td>a</td></tr>" << "<tr><td>a</td></tr>";
        QTest::newRow("unclosed cells stay") << "<tr><td>a<td>b</td></tr>" << "<tr><td>a<td>b</td></tr>";
        QTest::newRow("text between cells stays") << "<tr><td>a</td>x<td>b</td></tr>" << "<tr><td>a</td>x<td>b</td></tr>";
        QTest::newRow("nested table stays")
            << "<tr><td><table><tr><td>1</td></tr></table></td><td>b</td></tr>"
            << "<tr><td><table align=\"right\"><tr><td>1</td></tr></table></td><td>b</td></tr>";
        QTest::newRow("no table") << "<p>a</p>" << "<p>a</p>";
    }
    void tableRowsMirror()
    {
        QFETCH(QString, html);
        // QTEST compares the result with the row's mirrored column.
        QTEST(mirrorTableRows(html), "mirrored");
        // Only right-to-left text is mirrored.
        QVERIFY(styledRichText(html, QString()).contains(sanitizeRichText(html)));
    }

};

// A GUI application is needed because the tests lay out and paint text documents onto images.
QTEST_MAIN(TestProductDescription)
#include "tst_product_description.moc"
