#include "core/icon_provider.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

IconProvider::IconProvider()
    : QQuickImageProvider(QQuickImageProvider::Image)
{
}

QImage IconProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    const QStringList parts = id.split(QLatin1Char('/'));
    // An invalid or empty requested size falls back to 48×48; the image stays transparent whenever
    // the id cannot be served.
    const QSize out = requestedSize.isValid() && !requestedSize.isEmpty() ? requestedSize : QSize(48, 48);
    QImage image(out, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (size) {
        *size = out;
    }
    // Needs exactly three segments: a name containing a slash, or a style other than regular or
    // fill, yields the blank image.
    if (parts.size() != 3 || (parts[0] != QLatin1String("regular") && parts[0] != QLatin1String("fill"))) {
        return image;
    }
    QFile file(QStringLiteral(":/Orvanta/icons/%1/%2.svg").arg(parts[0], parts[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        return image;
    }
    const QColor color(parts[2]);
    QByteArray svg = file.readAll();
    // An invalid colour becomes black; HexRgb drops the alpha, so a translucent colour from url()
    // is drawn opaque.
    svg.replace("currentColor", (color.isValid() ? color : QColor(Qt::black)).name(QColor::HexRgb).toLatin1());
    QSvgRenderer renderer(svg);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    return image;
}

QString IconSource::url(const QString &name, bool bold, const QColor &color)
{
    if (name.isEmpty()) {
        return {};
    }
    // Opaque colours are written as "#rrggbb" and others as "#aarrggbb", and QColor reads both
    // forms back in requestImage.
    const QString colour = color.name(color.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb);
    return QStringLiteral("image://icon/%1/%2/%3").arg(bold ? QStringLiteral("fill") : QStringLiteral("regular"), name, colour);
}
