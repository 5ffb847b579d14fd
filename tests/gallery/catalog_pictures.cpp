/*
 * Paints placeholder catalogue pictures and returns them as PNG bytes from pngBytes. The first
 * letter of the name picks the kind and the rest is read as a number. Names starting with 'g' get
 * a 640x360 gradient banner. Any other name gets a 256x256 white square with one of six object
 * drawings, each helper painting on that 256-unit grid in the colour it is given. The helpers
 * expect the pen to be off on entry.
 */
#include "catalog_pictures.h"

#include "gallery.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {

void lamp(QPainter &p, const QColor &c)
{
    // darker(150) divides the colour's value by 1.5, so the base and arm are a shade of the same
    // colour.
    p.setBrush(c.darker(150));
    p.drawRoundedRect(QRectF(70, 196, 116, 20), 8, 8);
    p.setPen(QPen(c.darker(150), 10, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(128, 200), QPointF(96, 120));
    p.drawLine(QPointF(96, 120), QPointF(150, 74));
    // The pen goes back off so the shade below is filled without an outline.
    p.setPen(Qt::NoPen);
    QPainterPath shade;
    shade.moveTo(140, 52);
    shade.lineTo(196, 60);
    shade.lineTo(176, 112);
    shade.closeSubpath();
    p.setBrush(c);
    p.drawPath(shade);
    // A translucent warm glow sits just under the shade's open edge.
    p.setBrush(QColor(255, 220, 120, 160));
    p.drawEllipse(QPointF(180, 122), 16, 10);
}

void mug(QPainter &p, const QColor &c)
{
    p.setBrush(c);
    p.drawRoundedRect(QRectF(70, 80, 100, 120), 14, 14);
    // The handle is a ring drawn by a 14-wide pen with no fill, so the white shows through its
    // middle.
    p.setPen(QPen(c, 14));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(156, 104, 44, 56));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 120));
    p.drawRoundedRect(QRectF(84, 96, 14, 80), 7, 7);
}

void shirt(QPainter &p, const QColor &c)
{
    QPainterPath s;
    s.moveTo(96, 60);
    s.lineTo(60, 84);
    s.lineTo(76, 118);
    s.lineTo(92, 110);
    s.lineTo(92, 204);
    s.lineTo(164, 204);
    s.lineTo(164, 110);
    s.lineTo(180, 118);
    s.lineTo(196, 84);
    s.lineTo(160, 60);
    // The curve dips between the two shoulder points to form the neckline and closes back at the
    // start.
    s.cubicTo(150, 76, 106, 76, 96, 60);
    p.setBrush(c);
    p.drawPath(s);
}

void bag(QPainter &p, const QColor &c)
{
    p.setBrush(c);
    p.drawRoundedRect(QRectF(76, 74, 104, 136), 26, 26);
    p.setBrush(c.darker(130));
    p.drawRoundedRect(QRectF(94, 140, 68, 46), 10, 10);
    p.setPen(QPen(c.darker(150), 8));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree: 0 to 180*16 is the upper half, the handle above the
    // bag.
    p.drawArc(QRectF(104, 50, 48, 48), 0, 180 * 16);
}

void headphones(QPainter &p, const QColor &c)
{
    p.setPen(QPen(c.darker(140), 12, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(70, 60, 116, 120), 0, 180 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRoundedRect(QRectF(58, 116, 34, 64), 14, 14);
    p.drawRoundedRect(QRectF(164, 116, 34, 64), 14, 14);
}

void teapot(QPainter &p, const QColor &c)
{
    p.setBrush(c);
    p.drawEllipse(QRectF(76, 92, 104, 100));
    p.drawRoundedRect(QRectF(112, 72, 32, 26), 8, 8);
    QPainterPath spout;
    spout.moveTo(84, 140);
    spout.cubicTo(60, 132, 52, 104, 44, 100);
    spout.lineTo(52, 96);
    spout.cubicTo(64, 104, 72, 120, 90, 124);
    p.drawPath(spout);
    p.setPen(QPen(c, 10));
    p.setBrush(Qt::NoBrush);
    // Starting at -90 degrees and sweeping 180 gives the right half of the ellipse, the handle
    // opposite the spout.
    p.drawArc(QRectF(162, 110, 40, 56), -90 * 16, 180 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(QRectF(100, 120, 56, 12));
}

} // namespace

QByteArray catalogPicture(const QString &name)
{
    // toInt gives 0 when the rest is not a number, so "g" or "gx" draws the same banner as "g0".
    const int n = name.mid(1).toInt();
    if (name.startsWith(QLatin1Char('g'))) {
        // A banner: two soft bands of the shop's colours.
        QImage image(640, 360, QImage::Format_RGB32);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient g(0, 0, 640, 360);
        // Hue steps 70 degrees per number: g0 is 250, g1 is 320, g2 is 30.
        const QColor a = QColor::fromHsv((n * 70 + 250) % 360, 120, 230);
        g.setColorAt(0, a);
        g.setColorAt(1, a.darker(140));
        p.fillRect(image.rect(), g);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 60));
        p.drawEllipse(QPointF(520, 80), 150, 150);
        p.drawEllipse(QPointF(90, 330), 110, 110);
        p.setBrush(QColor(255, 255, 255, 200));
        p.drawRoundedRect(QRectF(48, 120, 260, 26), 13, 13);
        p.drawRoundedRect(QRectF(48, 160, 180, 18), 9, 9);
        return pngBytes(image);
    }
    // Products on white, category pictures on white too: the tile's multiply blend turns the
    // white into the tile's grey.
    QImage image(256, 256, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    using Draw = void (*)(QPainter &, const QColor &);
    // Both tables hold six entries, so k must stay within 0..5.
    static const Draw draws[] = {lamp, mug, shirt, bag, headphones, teapot};
    static const QColor colours[] = {QColor(0xF2, 0x9E, 0x4C), QColor(0x4E, 0x9F, 0xD1), QColor(0xE6, 0x39, 0x46),
                                     QColor(0x2A, 0x9D, 0x8F), QColor(0x3D, 0x40, 0x5B), QColor(0xB5, 0x83, 0x8D)};
    // Product names count from 101: p101 is the lamp, p106 the teapot, p107 the lamp again. Other
    // names add the tens and the units, so c23 gives (2+3)%6 = 5, the teapot.
    const int k = name.startsWith(QLatin1Char('p')) ? (n - 101 + 6) % 6 : (n / 10 + n % 10) % 6;
    // Only category names shift the colour by their number: c23 draws the teapot in
    // colours[(5+23)%6], the fourth entry's neighbour at index 4.
    draws[k](p, colours[(k + (name.startsWith(QLatin1Char('c')) ? n : 0)) % 6]);
    return pngBytes(image);
}
