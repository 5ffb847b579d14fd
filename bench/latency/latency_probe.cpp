#include "root/app_root.h"
#include "root/app_start.h"
#include "core/brand_identity.h"
#include "core/navigator.h"
#include "models/link_target.h"
#include "plugin_registry.h"
#include "services/http_client.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>
#include <functional>

// latency_probe --api=<url> [--category=<id>] [--settle-ms=<ms>] [--until=sections]
//
// The app as the launcher starts it. It reports on standard output, as each happens:
//   HOME                the first frame holding the home screen
//   SECTIONS <n>        the first frame in which the front page's n sections are all built
//   PICTURES <n>        the first frame in which every picture of the first screenful is drawn
//   TAP                 after settling, a category is opened as its tile's tap opens it
//   PRODUCTS <ms>       the first frame drawing that category's products, <ms> after the tap
//   DONE                after settling again
namespace {

void say(const char *line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

void walk(QQuickItem *item, const std::function<void(QQuickItem *)> &visit)
{
    visit(item);
    for (QQuickItem *child : item->childItems()) {
        walk(child, visit);
    }
}

QQuickItem *named(QQuickItem *root, const QString &name)
{
    QQuickItem *found = nullptr;
    walk(root, [&](QQuickItem *item) {
        if (!found && item->objectName() == name) {
            found = item;
        }
    });
    return found;
}

// The part of the item the window shows: the window cut by every clipping ancestor.
QRectF shownRect(QQuickItem *item, QQuickWindow *window)
{
    QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    rect &= QRectF(0, 0, window->width(), window->height());
    for (QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
        if (up->clip()) {
            rect &= up->mapRectToScene(QRectF(0, 0, up->width(), up->height()));
        }
    }
    return rect;
}

enum ImageStatus { Null, Ready, Loading, Error };

// Pictures from the network in the visible part of the home screen: -1 while one of them is
// still loading or a section of the page is still being built, else how many there are.
int screenfulPictures(QQuickItem *home, QQuickWindow *window)
{
    int shown = 0;
    bool pending = false;
    walk(home, [&](QQuickItem *item) {
        if (item->inherits("QQuickLoader") && item->property("status").toInt() == Loading) {
            pending = true;
        }
        if (!item->inherits("QQuickImage") || !item->parentItem() || !item->parentItem()->isVisible()) {
            return;
        }
        const QString scheme = item->property("source").toUrl().scheme();
        if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
            return;
        }
        if (shownRect(item, window).isEmpty()) {
            return;
        }
        const int status = item->property("status").toInt();
        pending = pending || status == Loading || status == Null;
        ++shown;
    });
    return pending ? -1 : shown;
}

// Section loaders of the front page: -1 while one is still being built, else how many there are.
int builtSections(QQuickItem *home)
{
    int built = 0;
    bool pending = false;
    walk(home, [&](QQuickItem *item) {
        if (item->inherits("QQuickLoader") && item->objectName().startsWith(QLatin1String("section_"))) {
            pending = pending || item->property("status").toInt() != Ready;
            ++built;
        }
    });
    return pending ? -1 : built;
}

} // namespace

int main(int argc, char *argv[])
{
    useBrandIdentity();
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));

    QString api;
    QString category = QStringLiteral("10");
    int settleMs = 2000;
    bool untilSections = false;
    for (const QString &arg : QGuiApplication::arguments()) {
        if (arg.startsWith(QLatin1String("--api="))) {
            api = arg.mid(6);
        } else if (arg.startsWith(QLatin1String("--category="))) {
            category = arg.mid(11);
        } else if (arg.startsWith(QLatin1String("--settle-ms="))) {
            settleMs = arg.mid(12).toInt();
        } else if (arg == QLatin1String("--until=sections")) {
            untilSections = true;
        }
    }
    PluginRegistry registry;
    for (const auto &plugin : desktopPlugins()) {
        plugin.registerWith(registry.registrarFor(plugin.key));
    }
    const auto client = api.isEmpty() ? orvanta::makeClient() : orvanta::makeClient(api);

    enum Stage { Starting, HomeShown, HomeDrawn, PicturesDrawn, Tapped, ProductsDrawn } stage = Starting;
    QObject::connect(Navigator::instance(), &Navigator::replaced, &app, [&](Screen screen) {
        if (stage == Starting && screen == Screen::Home) {
            stage = HomeShown;
        }
    });
    AppRoot root;
    QQmlApplicationEngine engine;
    if (!orvanta::start(engine, root)) {
        return 1;
    }
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    QElapsedTimer sinceTap;
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, &app, [&] {
        std::fprintf(stderr, "stuck at stage %d\n", int(stage));
        QCoreApplication::exit(1);
    });
    giveUp.start(90000);

    const auto tap = [&] {
        stage = Tapped;
        say("TAP");
        sinceTap.start();
        Links::openCategory(category);
    };
    bool sectionsSaid = false;
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [&] {
        if (stage == HomeShown) {
            stage = HomeDrawn;
            say("HOME");
        }
        if (stage >= HomeDrawn && !sectionsSaid) {
            QQuickItem *home = named(window->contentItem(), QStringLiteral("homeContent"));
            const int sections = home ? builtSections(home) : -1;
            if (sections > 0) {
                sectionsSaid = true;
                std::printf("SECTIONS %d\n", sections);
                std::fflush(stdout);
                if (untilSections) {
                    say("DONE");
                    QCoreApplication::exit(0);
                    return;
                }
            }
        }
        if (stage == HomeDrawn) {
            QQuickItem *home = named(window->contentItem(), QStringLiteral("homeContent"));
            const int pictures = home ? screenfulPictures(home, window) : -1;
            if (pictures > 0) {
                stage = PicturesDrawn;
                std::printf("PICTURES %d\n", pictures);
                std::fflush(stdout);
                QTimer::singleShot(settleMs, &app, tap);
            }
        } else if (stage == Tapped) {
            QQuickItem *listing = named(window->contentItem(), QStringLiteral("listing"));
            if (listing && listing->isVisible() && listing->property("count").toInt() > 0) {
                stage = ProductsDrawn;
                std::printf("PRODUCTS %.1f\n", double(sinceTap.nsecsElapsed()) / 1e6);
                std::fflush(stdout);
                QTimer::singleShot(settleMs, &app, [] {
                    say("DONE");
                    QCoreApplication::exit(0);
                });
            }
        }
    });
    return QGuiApplication::exec();
}
