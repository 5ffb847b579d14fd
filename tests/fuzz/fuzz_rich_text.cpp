// Server HTML through the sanitizer, then laid out and drawn by Qt's text engine the way a
// rich-text view shows it: whatever it then asks to load must be a web address.
#include "fuzz_support.h"

#include "models/resource_recorder.h"
#include "models/rich_text.h"

#include <QImage>
#include <QPainter>
#include <QTextDocument>
#include <QUrl>

namespace {

bool fromTheWeb(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString html = QString::fromUtf8(fuzzBytes(data, size));
    // As the product page and the front page build it; the length picks the variations.
    const QString shown = styledRichText(stretchTables(html, size % 2 == 0),
                                         QStringLiteral("p { line-height: 240%; } td { padding: 4px; }"), size % 3 == 0);

    ResourceRecorder doc;
    doc.setHtml(shown);
    doc.setTextWidth(320);
    // Painting everything (clipped to a small canvas) asks for every picture and background.
    QImage canvas(64, 64, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&canvas);
    doc.drawContents(&painter);
    painter.end();
    for (const QUrl &url : doc.asked) {
        if (!url.isEmpty() && !fromTheWeb(url)) {
            fuzzCheckFailed(qPrintable(QStringLiteral("loads %1").arg(url.toString())), __FILE__, __LINE__);
        }
    }
    return 0;
}
