/*
 * Finds image tiles in two named front-page sections whose on-screen pixels look more like another
 * picture than the one their own address serves. It walks the Quick item tree to collect the
 * visible sections, then gathers the images inside each section whose source path starts with
 * "/img/". Each distinct address is downloaded once and kept in a process-wide cache. Every fully
 * visible, loaded tile is cut out of the window grab at the grab's device pixel ratio, and
 * closestPicture compares it against only that section's own pictures. A tile is reported when the
 * best match is another address or its distance is 20 or more.
 */
#include "tile_check.h"

#include "picture_match.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQuickItem>
#include <QQuickWindow>
#include <functional>
#include <memory>

namespace {

QImage served(const QString &url)
{
    // Static, so each address is fetched at most once per process and every later call reuses the
    // stored image.
    static QHash<QString, QImage> cache;
    if (!cache.contains(url)) {
        QNetworkAccessManager manager;
        std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(QUrl(url))));
        QEventLoop loop;
        QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
        // Blocks in a local event loop until the reply finishes, which makes the download
        // synchronous; the unique_ptr deletes the reply when the block ends.
        loop.exec();
        cache.insert(url, QImage::fromData(reply->readAll()));
    }
    return cache.value(url);
}

void walk(QQuickItem *item, const std::function<void(QQuickItem *)> &visit)
{
    // Pre-order and depth first: an item is visited before any of its children.
    visit(item);
    for (QQuickItem *child : item->childItems()) {
        walk(child, visit);
    }
}

// What of `item` can be seen: the window cut by every clipping item above it.
QRectF visiblePart(QQuickItem *item, const QSizeF &window)
{
    QRectF view(QPointF(), window);
    for (QQuickItem *above = item->parentItem(); above; above = above->parentItem()) {
        if (above->clip()) {
            // Each clipping ancestor's clip rectangle is mapped into scene coordinates and
            // intersected, so the view only shrinks as the loop climbs.
            view &= above->mapRectToScene(above->clipRect());
        }
    }
    return view & item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

} // namespace

QStringList wrongTiles(QQuickWindow &window, const QImage &shot)
{
    QStringList wrong;
    QList<QQuickItem *> sections;
    walk(window.contentItem(), [&](QQuickItem *item) {
        const QString name = item->objectName();
        if ((name == QLatin1String("section_cats") || name == QLatin1String("section_scroll_menu")) && item->isVisible()) {
            sections << item;
        }
    });
    for (QQuickItem *section : std::as_const(sections)) {
        QList<QQuickItem *> pictures;
        walk(section, [&](QQuickItem *item) {
            if (item->inherits("QQuickImage") && item->property("source").toUrl().path().startsWith(QLatin1String("/img/"))) {
                pictures << item;
            }
        });
        QHash<QString, QImage> candidates;
        for (QQuickItem *picture : std::as_const(pictures)) {
            const QString url = picture->property("source").toUrl().toString();
            // Keyed by address, so duplicate sources within a section collapse into one candidate.
            candidates.insert(url, served(url));
        }
        const qreal dpr = shot.devicePixelRatio();
        for (QQuickItem *picture : std::as_const(pictures)) {
            const QRectF box = picture->mapRectToScene(QRectF(0, 0, picture->width(), picture->height()));
            // Only tiles wholly in view and loaded can be judged.
            if (!picture->isVisible() || picture->property("status").toInt() != 1 || box.isEmpty()
                || visiblePart(picture, window.size()) != box) {
                continue;
            }
            const QString url = picture->property("source").toUrl().toString();
            // Scene rectangles are in logical pixels and the grab is in physical ones; for
            // example, a box at (10,20) of size 100×50 with dpr 2 copies (20,40) of size 200×100,
            // and toAlignedRect rounds outward.
            const QImage tile = shot.copy(QRectF(box.topLeft() * dpr, box.size() * dpr).toAlignedRect());
            const PictureMatch match = closestPicture(tile, candidates);
            if (match.address != url || match.distance >= 20) {
                // Each entry reads "<own address> shows <matched address> (<distance to one
                // decimal>)".
                wrong << QStringLiteral("%1 shows %2 (%3)").arg(url, match.address).arg(match.distance, 0, 'f', 1);
            }
        }
    }
    return wrong;
}
