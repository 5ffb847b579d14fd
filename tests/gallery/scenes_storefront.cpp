/*
 * Registers the storefront scenes: the splash while loading, with a colour and with a full-screen
 * picture, the update dialog, the home screen scrolled down its front page, product and post
 * cards, and the offline start followed by the shop answering again. storefront() lazily builds
 * one loopback peer that serves PNGs drawn here under /img/ and loads the start-up fixture with
 * its image addresses pointed at that peer. Scenes either answer /splash from that data or push a
 * tweaked copy straight into the home, auth and cart controllers. Card scenes lay a QML sheet over
 * the shell and feed it models sliced from the same start-up answer.
 */
#include "gallery.h"
#include "item_tree.h"

#include "controllers/auth_controller.h"
#include "controllers/cart_controller.h"
#include "controllers/home_controller.h"
#include "core/config.h"
#include "core/navigator.h"
#include "fixtures.h"
#include "models/product_list_model.h"
#include "recording_peer.h"
#include "root/app_root.h"
#include "screens/blog/post_summary.h"
#include "screens/splash/shop_start.h"
#include "screens/splash/startup_data.h"
#include "services/http_client.h"
#include "services/startup_store.h"

#include <QDir>
#include <QFileInfo>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSvgRenderer>

#include <optional>

// The storefront in pictures: the splash in its layouts, the update dialog, the home screen with
// a front page holding every section kind, and each card. Pictures come from a peer inside the
// gallery, drawn here, so nothing depends on the internet.
namespace {

QString iconFile(const QString &name)
{
    // The icon path is resolved from this source file's own directory through __FILE__, so the
    // icons are found only where the source tree is present when the gallery runs.
    const QDir source = QFileInfo(QString::fromUtf8(__FILE__)).absoluteDir();
    return source.absoluteFilePath(QStringLiteral("../../third_party/node_modules/@phosphor-icons/core/assets/fill/%1-fill.svg").arg(name));
}

void drawIcon(QPainter &p, const QString &name, const QRectF &box, const QColor &color)
{
    QFile file(iconFile(name));
    // A missing or unreadable icon draws nothing and the picture goes on without it.
    if (!file.open(QIODevice::ReadOnly)) {
        return;
    }
    QByteArray svg = file.readAll();
    // Swapping "currentColor" for the colour's name makes the icon draw in that colour.
    svg.replace("currentColor", color.name().toLatin1());
    QSvgRenderer(svg).render(&p, box);
}

QImage canvas(QSize size)
{
    // Premultiplied ARGB cleared to transparent, so anything left unpainted shows through.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// A product photo stand-in: the product's glyph on a soft tinted floor.
QImage productPicture(const QString &icon, const QColor &tint)
{
    QImage image = canvas({400, 400});
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(image.rect(), QColor(QStringLiteral("#F7F8FA")));
    p.setPen(Qt::NoPen);
    // A disc of the tint lightened to 185% behind the glyph, and below it a faint dark ellipse as
    // a shadow.
    p.setBrush(tint.lighter(185));
    p.drawEllipse(QRectF(60, 60, 280, 280));
    p.setBrush(QColor(0, 0, 0, 18));
    p.drawEllipse(QRectF(120, 318, 160, 22));
    drawIcon(p, icon, QRectF(110, 100, 180, 180), tint);
    return image;
}

// A banner or slide: a two-colour gradient, a headline and a big glyph.
QImage poster(QSize size, const QColor &from, const QColor &to, const QString &headline, const QString &line,
              const QString &icon, bool rtl)
{
    QImage image = canvas(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, size.width(), size.height());
    g.setColorAt(0, from);
    g.setColorAt(1, to);
    p.fillRect(image.rect(), g);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 28));
    // The light circle and the glyph sit at 85% of the width, or 15% for right-to-left, each 0.62
    // of the height across; on an 800×400 slide that is a 248-pixel glyph centred at x 680, or at
    // x 120 for right-to-left.
    p.drawEllipse(QPointF(rtl ? size.width() * 0.15 : size.width() * 0.85, size.height() * 0.5), size.height() * 0.62,
                  size.height() * 0.62);
    const qreal glyph = size.height() * 0.62;
    drawIcon(p, icon,
             QRectF(rtl ? size.width() * 0.15 - glyph / 2 : size.width() * 0.85 - glyph / 2, (size.height() - glyph) / 2,
                    glyph, glyph),
             QColor(255, 255, 255, 235));
    QFont title(rtl ? QStringLiteral("Vazirmatn") : QStringLiteral("Nunito"));
    title.setBold(true);
    // Sizes follow the height: a 400-pixel slide gets a 68-pixel headline and a 38-pixel line.
    title.setPixelSize(int(size.height() * 0.17));
    QFont small = title;
    small.setBold(false);
    small.setPixelSize(int(size.height() * 0.095));
    // The text box takes 57% of the width, from 7% for left-to-right or from 36% for
    // right-to-left; on an 800-pixel slide that is 456 pixels from x 56 or from x 288, leaving the
    // glyph's side free.
    const QRectF text(size.width() * (rtl ? 0.36 : 0.07), size.height() * 0.2, size.width() * 0.57, size.height() * 0.6);
    const int align = (rtl ? Qt::AlignRight : Qt::AlignLeft);
    p.setPen(Qt::white);
    p.setFont(title);
    // The headline is drawn at the top of the box and the line at the bottom, both wrapped, so
    // longer texts stay within the box.
    p.drawText(text, align | Qt::AlignTop | Qt::TextWordWrap, headline);
    p.setFont(small);
    p.setPen(QColor(255, 255, 255, 220));
    p.drawText(text, align | Qt::AlignBottom | Qt::TextWordWrap, line);
    return image;
}

// A round or square tile with a glyph.
QImage tile(const QString &icon, const QColor &color)
{
    QImage image = canvas({200, 200});
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(image.rect(), color.lighter(170));
    // A 90-pixel glyph centred on the 200-pixel tile, in a darker shade of the same colour as the
    // lightened ground.
    drawIcon(p, icon, QRectF(55, 55, 90, 90), color.darker(115));
    return image;
}

QImage postPicture(const QColor &from, const QColor &to, const QString &icon)
{
    // Post pictures are posters with no text, so only the gradient and the glyph show.
    return poster({480, 280}, from, to, QString(), QString(), icon, false);
}

QImage splashPicture()
{
    // A transparent square with a faint disc, a white bag glyph and a white name beneath it, meant
    // to sit on the splash colour.
    QImage image = canvas({512, 512});
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 40));
    p.drawEllipse(QRectF(56, 56, 400, 400));
    drawIcon(p, QStringLiteral("bag"), QRectF(136, 120, 240, 240), Qt::white);
    QFont f(QStringLiteral("Nunito"));
    f.setBold(true);
    f.setPixelSize(44);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 380, 512, 70), Qt::AlignCenter, QStringLiteral("Orvanta"));
    return image;
}

// Everything the storefront scenes share: the picture peer, its client, the language chosen at
// build time and the start-up answer with its image addresses filled in.
struct Storefront
{
    // A non-null peer marks the storefront as built.
    std::unique_ptr<RecordingPeer> peer;
    // Left to the end of the process, like the scenes that may still hold a request.
    TestClient *client = nullptr;
    QString lang;
    Json startup;
};

// Builds the storefront on the first call only; the language is read then, so the pictures and the
// fixture stay in that language for the rest of the process.
Storefront &storefront()
{
    static Storefront s;
    if (s.peer) {
        return s;
    }
    s.lang = Config::isFa() ? QStringLiteral("fa") : QStringLiteral("en");
    const bool rtl = s.lang == QLatin1String("fa");
    s.peer = std::make_unique<RecordingPeer>();
    // Without the peer no picture or splash answer could be served, so the process stops.
    if (!s.peer->listen()) {
        qFatal("gallery: the picture peer could not listen");
    }
    s.client = new TestClient(*s.peer);
    // Serves an image as PNG bytes with an image/png content type at /img/<name>.
    const auto serve = [&](const QString &name, const QImage &image) {
        RecordingPeer::Reply reply = RecordingPeer::Reply::text(pngBytes(image));
        reply.contentType = QByteArrayLiteral("image/png");
        s.peer->route(QStringLiteral("/img/") + name, reply);
    };
    const QStringList productIcons{QStringLiteral("headphones"), QStringLiteral("watch"),    QStringLiteral("backpack"),
                                   QStringLiteral("coffee"),     QStringLiteral("sneaker"),  QStringLiteral("lamp"),
                                   QStringLiteral("drop"),       QStringLiteral("sunglasses"), QStringLiteral("notebook")};
    const QList<QColor> tints{QColor(0x0F766E), QColor(0x334155), QColor(0xB45309), QColor(0x7C2D12), QColor(0x2563EB),
                              QColor(0xA16207), QColor(0x0891B2), QColor(0x9D174D), QColor(0x6D28D9)};
    // Nine products, product-0 to product-8, each with the tint at the same index.
    for (int i = 0; i < productIcons.size(); ++i) {
        serve(QStringLiteral("product-%1.png").arg(i), productPicture(productIcons[i], tints[i]));
    }
    const QStringList catIcons{QStringLiteral("t-shirt"), QStringLiteral("device-mobile"), QStringLiteral("cooking-pot"),
                               QStringLiteral("bicycle"), QStringLiteral("flower-lotus")};
    // Category tiles reuse the first five tints.
    for (int i = 0; i < catIcons.size(); ++i) {
        serve(QStringLiteral("cat-%1.png").arg(i), tile(catIcons[i], tints[i]));
    }
    const QStringList menuIcons{QStringLiteral("percent"), QStringLiteral("sparkle"), QStringLiteral("gift"),
                                QStringLiteral("question"), QStringLiteral("chats")};
    for (int i = 0; i < menuIcons.size(); ++i) {
        // Menu tiles shift the tint by three, wrapping around the nine: menu-0 takes tint 3 and
        // menu-4 takes tint 7.
        serve(QStringLiteral("menu-%1.png").arg(i), tile(menuIcons[i], tints[(i + 3) % tints.size()]));
    }
    // Picks the Persian or English text by the layout direction fixed at build time.
    const auto say = [rtl](const char *fa, const char *en) { return QString::fromUtf8(rtl ? fa : en); };
    const QSize slide(800, 400);
    serve(QStringLiteral("slide-0.png"), poster(slide, QColor(0x0F766E), QColor(0x14B8A6), say("حراج تابستانه", "Summer sale"),
                                                say("تا ۳۰٪ تخفیف روی پوشاک", "Up to 30% off clothing"), QStringLiteral("t-shirt"), rtl));
    serve(QStringLiteral("slide-1.png"), poster(slide, QColor(0x1E3A8A), QColor(0x6366F1), say("صدای بی‌سیم", "Wireless sound"),
                                                say("هدفون‌های تازه رسیدند", "New headphones are in"), QStringLiteral("headphones"), rtl));
    serve(QStringLiteral("slide-2.png"), poster(slide, QColor(0xB45309), QColor(0xF59E0B), say("ارسال رایگان", "Free delivery"),
                                                say("برای خریدهای بالای یک میلیون", "On orders over one million"), QStringLiteral("truck"), rtl));
    serve(QStringLiteral("banner-0.png"), poster({450, 280}, QColor(0x0891B2), QColor(0x0E7490), say("کوله‌های سفر", "Travel packs"),
                                                 say("سبک و جادار", "Light and roomy"), QStringLiteral("backpack"), rtl));
    serve(QStringLiteral("banner-1.png"), poster({450, 280}, QColor(0xE76F51), QColor(0xF4A261), say("کارت هدیه", "Gift cards"),
                                                 say("برای هر مناسبتی", "For every occasion"), QStringLiteral("gift"), rtl));
    serve(QStringLiteral("banner-2.png"), poster({900, 380}, QColor(0x6D597A), QColor(0x355070), say("کتاب‌های تازه", "New books"),
                                                 say("مجموعه پاییزی رسید", "The autumn list is here"), QStringLiteral("books"), rtl));
    // The same colour at both gradient stops gives a flat offers panel with only a glyph.
    serve(QStringLiteral("offers.png"), poster({260, 560}, QColor(0xB4232A), QColor(0xB4232A), QString(), QString(),
                                               QStringLiteral("percent"), false));
    serve(QStringLiteral("post-0.png"), postPicture(QColor(0x1E293B), QColor(0x475569), QStringLiteral("headphones")));
    serve(QStringLiteral("post-1.png"), postPicture(QColor(0x7C2D12), QColor(0xC2410C), QStringLiteral("coffee")));
    serve(QStringLiteral("post-2.png"), postPicture(QColor(0x065F46), QColor(0x10B981), QStringLiteral("backpack")));
    serve(QStringLiteral("splash.png"), splashPicture());
    {
        // The full-screen layout wants a picture that covers the screen.
        QImage full = poster({600, 1200}, QColor(0x134E4A), QColor(0x14B8A6), QString(), QString(), QString(), false);
        QPainter p(&full);
        // The splash picture is laid in the middle of the 600×1200 gradient, at 400×400 from (100,
        // 400).
        p.drawImage(QRectF(100, 400, 400, 400), splashPicture());
        p.end();
        serve(QStringLiteral("splash-full.png"), full);
    }
    serve(QStringLiteral("logo.png"), tile(QStringLiteral("storefront"), QColor(0x0F766E)));
    // The side menu's header and social icon; the home screen loads the menu with the page.
    serve(QStringLiteral("drawer.png"), poster({640, 380}, QColor(0x134E4A), QColor(0x0EA5E9), QString(), QString(), QString(), false));
    serve(QStringLiteral("social-0.png"), poster({64, 64}, QColor(0xE1306C), QColor(0xF77737), QString(), QString(), QString(), false));

    // The fixture is picked by language, startup_full_fa.json or startup_full_en.json.
    const QString fixture = QStringLiteral("startup_full_%1.json").arg(s.lang);
    const std::string text = loadFixture(fixture).dump();
    const QString images = s.peer->origin() + QStringLiteral("/img");
    // Every "{{IMG}}" in the fixture text becomes the peer's origin plus "/img", and the text is
    // parsed again, so each image address in the start-up answer points at a route served above.
    s.startup = Json::parse(QString::fromStdString(text).replace(QStringLiteral("{{IMG}}"), images).toStdString());
    return s;
}

// Fresh start-up data, as the splash would leave it, with a tweak for the scene.
void useStartup(const std::function<void(Json &)> &tweak = {})
{
    // Works on a copy, so the tweak never changes the shared start-up answer other scenes start
    // from.
    Json data = storefront().startup;
    if (tweak) {
        tweak(data);
    }
    // Derived config is reset and the home tab selected before the data is handed to the home,
    // auth and cart controllers; refused data stops the process.
    Config::resetDerived();
    galleryRoot().home().setTab(HomeController::Tab::Home);
    if (!distributeStartupData(std::move(data), galleryRoot().home(), galleryRoot().auth(),
                               galleryRoot().cart())) {
        qFatal("gallery: start-up data refused");
    }
}

// Makes /splash answer {"status": true, "data": …} with a tweaked copy of the start-up answer;
// tweak must be set, since it is called without a check.
void answerSplash(const std::function<void(Json &)> &tweak)
{
    Json data = storefront().startup;
    tweak(data);
    storefront().peer->route(QStringLiteral("/splash"),
                             RecordingPeer::Reply::json(Json{{"status", true}, {"data", std::move(data)}}));
}

// Screens in the stack are not QObject children of the window, so walk the item tree.
QQuickItem *findItem(QQuickItem *from, const QString &name)
{
    // Depth-first and parents first: the first item in that order with the name wins, and null
    // comes back when none matches.
    if (from->objectName() == name) {
        return from;
    }
    for (QQuickItem *child : from->childItems()) {
        if (QQuickItem *found = findItem(child, name)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

// Lets code outside this file load the storefront start-up answer, with an optional tweak.
void useStorefrontStartup(const std::function<void(Json &)> &tweak)
{
    useStartup(tweak);
}

// Calling this builds the storefront on first use, so the peer is always listening when returned.
RecordingPeer &galleryPeer()
{
    return *storefront().peer;
}

QQuickItem *galleryItem(QQuickWindow &window, const QString &name)
{
    return findItem(window.contentItem(), name);
}

// Unlike galleryItem it uses findInItemTree; when nothing matches, nothing is invoked.
void galleryCall(QQuickWindow &window, const char *object, const char *method)
{
    if (QObject *o = findInItemTree(window.contentItem(), QLatin1String(object))) {
        QMetaObject::invokeMethod(o, method);
    }
}

namespace {

void scrollFront(QQuickWindow &window, double pages)
{
    auto *page = findItem(window.contentItem(), QStringLiteral("frontPage"));
    if (!page) {
        qWarning("gallery: no front page to scroll");
        return;
    }
    // The target is pages times the page height, capped at the last position; with a height of 800
    // and a content height of 3000, 0.85 scrolls to 680 and 100 is held at 2200.
    const double maxY = std::max(0.0, page->property("contentHeight").toDouble() - page->height());
    page->setProperty("contentY", std::min(maxY, pages * page->height()));
}

// A screen-sized sheet of components, shown over the shell until the next scene opens.
void showSheet(QQuickWindow &window, const QByteArray &body, const QVariantMap &properties)
{
    // Only one sheet is shown at a time; the QPointer turns null once the sheet is deleted, so
    // deleting it again does nothing.
    static QPointer<QQuickItem> shown;
    delete shown;
    QQmlComponent component(qmlEngine(&window));
    // The imports are put in front of the body, and the qrc address names the component in any
    // error text.
    component.setData(QByteArrayLiteral("import QtQuick\nimport QtQuick.Controls\nimport Orvanta\n") + body,
                      QUrl(QStringLiteral("qrc:/gallery/Sheet.qml")));
    // The properties are set as the component is created, so the sheet's models are in place
    // before its repeaters build.
    auto *item = qobject_cast<QQuickItem *>(component.createWithInitialProperties(properties));
    if (!item) {
        qWarning("gallery: %s", qPrintable(component.errorString()));
        return;
    }
    // Parented to the window's content, sized to it and raised to z 1000, so the sheet covers the
    // shell.
    item->setParentItem(window.contentItem());
    item->setSize(window.contentItem()->size());
    item->setZ(1000);
    shown = item;
    // The sheet goes away when the navigator clears the stack, which the next scene's screen
    // change does.
    QObject::connect(Navigator::instance(), &Navigator::cleared, item, &QObject::deleteLater);
}

// Entries `from` up to `to` of the start-up answer's best sellers followed by its offers, as
// a listing holds them.
QVariant productList(QQuickWindow &window, std::size_t from, std::size_t to)
{
    // Best sellers come first, then offers, in one array sliced from `from` to `to`.
    Json all = json::at(json::at(storefront().startup, "custom_list_1"), "products");
    for (const Json &offer : json::at(json::at(storefront().startup, "amazing_offers"), "products")) {
        all.push_back(offer);
    }
    // Both ends are capped at the array size, and a `from` past `to` gives an empty slice rather
    // than a bad range.
    to = std::min(to, all.size());
    // The model is a child of the window, so the window owns it.
    auto *list = new ProductListModel(&window);
    list->replace(Json(all.begin() + std::ptrdiff_t(std::min(from, to)), all.begin() + std::ptrdiff_t(to)));
    return QVariant::fromValue(list);
}

// The start-up answer's latest posts from `from` up to `to`, as the cards' lists hold them.
QVariant posts(QQuickWindow &window, std::size_t from, std::size_t to)
{
    // The same slicing as productList, over the post summaries read from "last_posts".
    std::vector<PostSummary> all = readPostSummaries(json::at(storefront().startup, "last_posts"));
    to = std::min(to, all.size());
    auto *rows = new RowsOf<PostSummary>(&window);
    rows->reset(std::vector<PostSummary>(all.begin() + std::ptrdiff_t(std::min(from, to)), all.begin() + std::ptrdiff_t(to)));
    // The rows go out as ValueRows, the type the post sheet's properties declare.
    return QVariant::fromValue(static_cast<ValueRows *>(rows));
}

// Rows of a vertical list, then a two-column grid of tiles as the category listing shows them.
const QByteArray kProductSheet = R"(
Screen {
    id: root
    property ProductListModel rows: null
    property ProductListModel tiles: null
    Flickable {
        anchors.fill: parent
        contentHeight: sheet.implicitHeight
        Column {
            id: sheet
            width: parent.width
            spacing: 12
            Column {
                width: parent.width
                Repeater {
                    model: root.rows
                    delegate: ProductRow {
                        width: sheet.width
                    }
                }
            }
            Grid {
                x: 12
                columns: 2
                spacing: 12
                Repeater {
                    model: root.tiles
                    delegate: ProductCard {
                        width: (sheet.width - 36) / 2
                    }
                }
            }
        }
    }
}
)";

// A post card of a horizontal list, two grid cells and two list rows.
const QByteArray kPostSheet = R"(
Screen {
    id: root
    property ValueRows card: null
    property ValueRows cells: null
    property ValueRows rows: null
    Column {
        id: sheet
        width: parent.width
        spacing: 12
        topPadding: 12
        Row {
            x: 12
            spacing: 12
            Repeater {
                model: root.card
                delegate: PostCard {}
            }
            PostCard {
                width: 200
                img: ""
                title: "—"
                desc: "short"
                timeStudy: "2"
                commentsNumber: "0"
            }
        }
        Row {
            Repeater {
                model: root.cells
                delegate: PostViewGrid {
                    width: sheet.width / 2
                }
            }
        }
        Repeater {
            model: root.rows
            delegate: PostViewRow {
                width: sheet.width
            }
        }
    }
}
)";

} // namespace

static GalleryScenes storefrontScenes{
    {.name = QStringLiteral("splash-loading"),
     .screen = Screen::Splash,
     .prepare = [] { storefront().peer->route(QStringLiteral("/splash"), RecordingPeer::Reply::never()); }},
    {.name = QStringLiteral("splash-colour"),
     .screen = Screen::Splash,
     .prepare = [] { answerSplash([](Json &d) { d["app"]["splash_time"] = 600; }); },
     .settleMs = 900},
    {.name = QStringLiteral("splash-picture"),
     .screen = Screen::Splash,
     .prepare = [] { answerSplash([](Json &d) { d["app"]["splash_time"] = 600;
                                 // The picture layout: splash_2 off and the splash address
                                 // switched to the full-screen picture; the address must contain
                                 // "splash.png", since rfind otherwise finds nothing and replace
                                 // throws.
                                 d["app"]["splash_2"] = false;
                                 std::string address = d["media"]["splash"].get<std::string>();
                                 address.replace(address.rfind("splash.png"), 10, "splash-full.png");
                                 d["media"]["splash"] = address; }); },
     .settleMs = 900},
    {.name = QStringLiteral("home-update-dialog"),
     .screen = Screen::Home,
     .prepare = [] { useStartup([](Json &d) { d["app"]["app_ver"] = "1.5"; }); }},
    {.name = QStringLiteral("home-update-continued"),
     .screen = Screen::Home,
     .prepare = [] { useStartup([](Json &d) { d["app"]["app_ver"] = "1.5"; }); },
     .act = [](QQuickWindow &w) { galleryCall(w, "updateSecond", "clicked"); },
     .settleMs = 1200},
    {.name = QStringLiteral("home-front-1"),
     .screen = Screen::Home,
     .prepare = [] { useStartup(); },
     .settleMs = 1200},
    {.name = QStringLiteral("home-front-2"),
     .screen = Screen::Home,
     .prepare = [] { useStartup(); },
     .act = [](QQuickWindow &w) { scrollFront(w, 0.85); },
     .settleMs = 1000},
    {.name = QStringLiteral("home-front-3"),
     .screen = Screen::Home,
     .prepare = [] { useStartup(); },
     .act = [](QQuickWindow &w) { scrollFront(w, 1.7); },
     .settleMs = 1000},
    {.name = QStringLiteral("home-front-4"),
     .screen = Screen::Home,
     .prepare = [] { useStartup(); },
     .act = [](QQuickWindow &w) { scrollFront(w, 100); },
     .settleMs = 1000},
    {.name = QStringLiteral("home-signed-in-back-hint"),
     .screen = Screen::Home,
     .prepare = [] { useStartup([](Json &d) { d["user"] = Json{{"display_name", "Sara"}, {"role", Json::array({"customer"})}}; }); },
     .act =
         [](QQuickWindow &w) {
             // What Escape and the back button do in the shell.
             QMetaObject::invokeMethod(&w, "handleBack");
         },
     .settleMs = 600},
    {.name = QStringLiteral("cards-products"),
     .prepare = [] { useStartup(); },
     .act =
         [](QQuickWindow &w) {
             showSheet(w, kProductSheet,
                       {{QStringLiteral("rows"), productList(w, 0, 3)}, {QStringLiteral("tiles"), productList(w, 3, 7)}});
         },
     .settleMs = 900},
    {.name = QStringLiteral("cards-posts"),
     .prepare = [] { useStartup(); },
     .act =
         [](QQuickWindow &w) {
             showSheet(w, kPostSheet,
                       {{QStringLiteral("card"), posts(w, 0, 1)},
                        {QStringLiteral("cells"), posts(w, 0, 2)},
                        {QStringLiteral("rows"), posts(w, 1, 3)}});
         },
     .settleMs = 900},
    // Offline: the shop as last seen, from the answer stored by the last start, with the notice;
    // then the shop answering again, which takes the notice away.
    {.name = QStringLiteral("home-offline"),
     .screen = Screen::Splash,
     .prepare =
         [] {
             // The start is run afresh with a stored answer whose splash time is 0, and /splash
             // answers with a reset, so the shell has only the stored answer to show.
             galleryRoot().shopStart().restart();
             Json data = storefront().startup;
             data["app"]["splash_time"] = 0;
             StartupStore::save(StartupStore::Startup, StartupStore::shareable(std::move(data)));
             storefront().peer->route(QStringLiteral("/splash"), RecordingPeer::Reply::reset());
         },
     .settleMs = 1500},
    {.name = QStringLiteral("home-online-again"),
     .prepare =
         [] {
             answerSplash([](Json &d) { d["app"]["splash_time"] = 0; });
             // /splash answers again before the retry, so the retried start finds the shop
             // reachable.
             galleryRoot().shopStart().retry();
         },
     .settleMs = 1500},
};
