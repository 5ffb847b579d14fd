// Draws the app's shipped pictures (placeholders, currency mark, chat button, drawer
// background, avatar) into app/assets/img. Run by hand when a drawing changes:
//   build/tools/draw_assets app/assets/img
#include "core/app_entry.h"

#include <QDir>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>

namespace {
// These colours are shared by several drawings, so changing one changes every picture that uses
// it.
const QColor kBrand(0x5B, 0x3C, 0xC4);
const QColor kAccent(0xF2, 0x5C, 0x54);

void placeholder(QPainter &p, QSizeF s)
{
    p.fillRect(QRectF(QPointF(), s), QColor(0xEE, 0xF0, 0xF3));
    // Sizes are in units of an eighth of the shorter side, around the centre. On 600×600, u is 75
    // and the hills reach 180 px each side of the centre. The same function also draws the 200×200
    // SVG.
    const qreal u = std::min(s.width(), s.height()) / 8;
    const QPointF c(s.width() / 2, s.height() / 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xC9, 0xCE, 0xD6));
    QPainterPath hills;
    hills.moveTo(c.x() - 2.4 * u, c.y() + 1.4 * u);
    hills.lineTo(c.x() - 0.8 * u, c.y() - 0.6 * u);
    hills.lineTo(c.x() + 0.2 * u, c.y() + 0.5 * u);
    hills.lineTo(c.x() + 1.0 * u, c.y() - 0.2 * u);
    hills.lineTo(c.x() + 2.4 * u, c.y() + 1.4 * u);
    hills.closeSubpath();
    p.drawPath(hills);
    p.drawEllipse(QPointF(c.x() + 1.2 * u, c.y() - 1.3 * u), 0.45 * u, 0.45 * u);
}

void chatButton(QPainter &p, QSizeF s)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kBrand);
    p.drawEllipse(QRectF(QPointF(), s));
    // Units are a tenth of the width. On 192 px, u is 19.2, and the three dots sit at x 69.12, 96
    // and 122.88.
    const qreal u = s.width() / 10;
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(2.4 * u, 2.8 * u, 5.2 * u, 3.8 * u), 1.4 * u, 1.4 * u);
    bubble.moveTo(3.4 * u, 6.2 * u);
    bubble.lineTo(3.0 * u, 7.6 * u);
    bubble.lineTo(4.6 * u, 6.4 * u);
    p.setBrush(Qt::white);
    // simplified() merges the tail into the rounded body. Unmerged, their overlap would be left
    // unfilled under the path's default odd-even fill.
    p.drawPath(bubble.simplified());
    p.setBrush(kBrand);
    for (int i = 0; i < 3; ++i) {
        p.drawEllipse(QPointF((3.6 + i * 1.4) * u, 4.7 * u), 0.45 * u, 0.45 * u);
    }
}

void drawerBackground(QPainter &p, QSizeF s)
{
    QLinearGradient g(0, 0, s.width(), s.height());
    g.setColorAt(0, kBrand);
    g.setColorAt(1, kBrand.darker(140));
    p.fillRect(QRectF(QPointF(), s), g);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 28));
    // Circle sizes follow the height only. On 900×480 this circle has radius 288 around (765, 48)
    // and runs past the edges, where it is clipped.
    p.drawEllipse(QPointF(s.width() * 0.85, s.height() * 0.1), s.height() * 0.6, s.height() * 0.6);
    p.setBrush(QColor(255, 255, 255, 18));
    p.drawEllipse(QPointF(s.width() * 0.1, s.height() * 1.0), s.height() * 0.5, s.height() * 0.5);
    p.setBrush(QColor(kAccent.red(), kAccent.green(), kAccent.blue(), 60));
    p.drawEllipse(QPointF(s.width() * 0.55, s.height() * 0.75), s.height() * 0.18, s.height() * 0.18);
}

void avatar(QPainter &p, QSizeF s)
{
    p.fillRect(QRectF(QPointF(), s), QColor(0xE4, 0xE0, 0xF5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xA9, 0x9C, 0xE0));
    // Only the width is used, so the picture assumes a square canvas. The body ellipse reaches
    // down to 1.22 of the width and is cut off by the bottom edge.
    const qreal w = s.width();
    p.drawEllipse(QPointF(w / 2, w * 0.38), w * 0.18, w * 0.18);
    p.drawEllipse(QRectF(w * 0.18, w * 0.62, w * 0.64, w * 0.6));
}

void tomanMark(QPainter &p, QSizeF s)
{
    QFont f(QStringLiteral("Vazirmatn"));
    // The pixel size is 62% of the height, which is 29 px on the 48 px mark after truncation. The
    // font has to be loaded first, which main does before drawing.
    f.setPixelSize(int(s.height() * 0.62));
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(0x29, 0x2D, 0x32));
    p.drawText(QRectF(QPointF(), s), Qt::AlignCenter, QStringLiteral("تومان"));
}

template<class Draw>
void png(const QString &file, QSize size, Draw draw, const char *format = "PNG", bool transparent = true)
{
    // Writes JPG as well as PNG, depending on the format. "JPG" is saved at quality 92 and other
    // formats at the default (-1). Pictures without transparency are filled white, since JPG has
    // no alpha.
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(transparent ? Qt::transparent : Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p, QSizeF(size));
    // The painter is ended before saving so that all drawing is in the image.
    p.end();
    img.save(file, format, qstrcmp(format, "JPG") == 0 ? 92 : -1);
}
// An empty basket with a soft shadow, for the empty cart.
void emptyCart(QPainter &p, QSizeF s)
{
    // Units are a twentieth of the width. The shadow is drawn first so the basket covers it, and
    // the accent badge last so it sits on top.
    const qreal u = s.width() / 20;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xEE, 0xF0, 0xF3));
    p.drawEllipse(QPointF(10 * u, 16.6 * u), 7 * u, 1.2 * u);
    QPen handle(kBrand, 1.1 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(handle);
    p.setBrush(Qt::NoBrush);
    QPainterPath arc;
    arc.moveTo(6.2 * u, 8 * u);
    arc.cubicTo(6.2 * u, 3.2 * u, 13.8 * u, 3.2 * u, 13.8 * u, 8 * u);
    p.drawPath(arc);
    p.setPen(Qt::NoPen);
    QPainterPath basket;
    basket.moveTo(3.2 * u, 7.6 * u);
    basket.lineTo(16.8 * u, 7.6 * u);
    basket.lineTo(15.2 * u, 15.2 * u);
    basket.lineTo(4.8 * u, 15.2 * u);
    basket.closeSubpath();
    p.setBrush(kBrand);
    p.drawPath(basket);
    p.setBrush(QColor(255, 255, 255, 90));
    for (int i = 0; i < 4; ++i) {
        p.drawRoundedRect(QRectF((6.2 + i * 2.2) * u, 9.4 * u, 0.9 * u, 4.2 * u), 0.45 * u, 0.45 * u);
    }
    p.setBrush(kAccent);
    p.drawEllipse(QPointF(15.6 * u, 5.2 * u), 1.6 * u, 1.6 * u);
    p.setPen(QPen(Qt::white, 0.5 * u, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(14.9 * u, 5.2 * u), QPointF(16.3 * u, 5.2 * u));
}

// A payment card, for gateways that bring no picture of their own.
void paymentCard(QPainter &p, QSizeF s)
{
    // Units are a sixteenth of the width. The card is 14 by 10 units, with a dark stripe, a chip
    // and a text bar on it.
    const qreal u = s.width() / 16;
    p.setPen(Qt::NoPen);
    p.setBrush(kBrand);
    p.drawRoundedRect(QRectF(1 * u, 3 * u, 14 * u, 10 * u), 1.4 * u, 1.4 * u);
    p.setBrush(QColor(0x2B, 0x1E, 0x66));
    p.drawRect(QRectF(1 * u, 5.2 * u, 14 * u, 1.8 * u));
    p.setBrush(QColor(0xF2, 0xC1, 0x4E));
    p.drawRoundedRect(QRectF(2.6 * u, 8.4 * u, 3 * u, 2.2 * u), 0.4 * u, 0.4 * u);
    p.setBrush(QColor(255, 255, 255, 140));
    p.drawRoundedRect(QRectF(7 * u, 9.8 * u, 6 * u, 0.8 * u), 0.4 * u, 0.4 * u);
}
} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    // The output directory is the first argument, or the current directory if there is none. It is
    // not created here.
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    // Fonts are loaded before any text is drawn, because tomanMark needs them.
    orvanta::loadFonts();

    png(out.filePath(QStringLiteral("placeholder.png")), {600, 600}, placeholder, "PNG", false);
    QSvgGenerator svg;
    svg.setFileName(out.filePath(QStringLiteral("placeholder.svg")));
    svg.setSize({200, 200});
    svg.setViewBox(QRect(0, 0, 200, 200));
    svg.setTitle(QStringLiteral("placeholder"));
    {
        // The painter lives in its own block, so it ends, completing the SVG file, before the next
        // pictures are drawn.
        QPainter p(&svg);
        p.setRenderHint(QPainter::Antialiasing);
        placeholder(p, QSizeF(200, 200));
    }
    png(out.filePath(QStringLiteral("goftino.png")), {192, 192}, chatButton);
    png(out.filePath(QStringLiteral("bg_drawer.jpg")), {900, 480}, drawerBackground, "JPG", false);
    png(out.filePath(QStringLiteral("avatar.jpeg")), {256, 256}, avatar, "JPG", false);
    png(out.filePath(QStringLiteral("toman.png")), {120, 48}, tomanMark);
    png(out.filePath(QStringLiteral("emp_cart.png")), {480, 480}, emptyCart);
    png(out.filePath(QStringLiteral("card.png")), {96, 96}, paymentCard);
    return 0;
}
