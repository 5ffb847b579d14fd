#include "gallery.h"
#include "scene_checks.h"

#include "core/app_entry.h"
#include "core/navigator.h"
#include "root/app_root.h"
#include "fakes.h"
#include "fixtures.h"
#include "item_tree.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>
#include <algorithm>
#include <cstdio>

QByteArray pngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

std::vector<Scene> &galleryScenes()
{
    static std::vector<Scene> scenes;
    return scenes;
}

GalleryScenes::GalleryScenes(std::initializer_list<Scene> scenes)
{
    for (const auto &s : scenes) {
        galleryScenes().push_back(s);
    }
}

namespace {
QStringList g_warnings;
AppRoot *g_root = nullptr;

// Warnings of the QML engine and of our own code; the platform's chatter about its
// environment (runtime folders, fonts of the machine) is not the app's fault. A refused push
// counts: the picture would show the screen before it.
bool isAppWarning(const QMessageLogContext &context, const QString &message)
{
    const QLatin1String category(context.category ? context.category : "");
    return category == QLatin1String("qml") || category == QLatin1String("js") || category.startsWith(QLatin1String("qt.qml"))
        || category == QLatin1String("orvanta.navigation") || message.contains(QLatin1String(".qml"))
        || (category == QLatin1String("default") && context.file
        && QByteArray(context.file).contains("/app/"));
}

void collect(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg && isAppWarning(context, message)) {
        g_warnings << message;
    }
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

// A sheet or dialog a scene opened would otherwise cover every scene after it.
void closePopups(QQuickWindow &window)
{
    for (QObject *object : window.findChildren<QObject *>()) {
        if (object->inherits("QQuickPopup") && object->property("opened").toBool()) {
            QMetaObject::invokeMethod(object, "close");
        }
    }
    // A snackbar of the scene before would still be showing over this one.
    if (QObject *snack = findInItemTree(window.contentItem(), QStringLiteral("snackCard"))) {
        snack->setProperty("shown", false);
    }
}

void settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool pictureLoading(const QQuickItem *item)
{
    constexpr int kLoading = 2; // Image.Loading
    if (item->inherits("QQuickImageBase") && item->property("status").toInt() == kLoading) {
        return true;
    }
    const QList<QQuickItem *> children = item->childItems();
    return std::any_of(children.cbegin(), children.cend(), pictureLoading);
}

// A busy machine can take longer than a scene's pause to fetch its pictures; a picture taken
// before they land would show empty frames.
void settlePictures(const QQuickItem *root)
{
    QElapsedTimer waited;
    waited.start();
    while (pictureLoading(root) && waited.elapsed() < 10000) {
        settle(50);
    }
}
// Delegates a list makes ahead of time are built a little per frame; on a loaded machine some
// are still half made when a scene's pause ends, their text format not yet set.
void settleIncubation(const QQmlEngine &engine)
{
    const QQmlIncubationController *controller = engine.incubationController();
    QElapsedTimer waited;
    waited.start();
    while (controller && controller->incubatingObjectCount() > 0 && waited.elapsed() < 10000) {
        settle(50);
    }
}
} // namespace

AppRoot &galleryRoot()
{
    return *g_root;
}

// gallery <fa|en> <output folder> [scene name filter] [--shard=I/N]
// A shard takes every N-th scene from the I-th (1-based): CTest runs the shards side by side,
// as a scene spends most of its time waiting for the screen to settle.
int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QStringList args = QGuiApplication::arguments();
    int shard = 0;
    int shards = 1;
    for (qsizetype i = args.size() - 1; i > 0; --i) {
        if (args[i].startsWith(QLatin1String("--shard="))) {
            const QStringList parts = args.takeAt(i).mid(8).split(QLatin1Char('/'));
            shard = parts.value(0).toInt() - 1;
            shards = parts.value(1).toInt();
        }
    }
    if (args.size() < 3 || (args[1] != QLatin1String("fa") && args[1] != QLatin1String("en")) || shards < 1
        || shard < 0 || shard >= shards) {
        std::fprintf(stderr, "usage: gallery <fa|en> <output folder> [filter] [--shard=I/N]\n");
        return 2;
    }
    const QString lang = args[1];
    const QDir out(args[2]);
    QDir().mkpath(out.path());
    const QString filter = args.value(3);

    qInstallMessageHandler(collect);
    Fakes::install();
    resetAppState();
    AppRoot root;
    g_root = &root;
    applyStartupFixture(root, loadFixture(QStringLiteral("startup_%1.json").arg(lang)));
    orvanta::loadFonts();

    QQmlApplicationEngine engine;
    orvanta::prepareEngine(engine);
    root.attach(engine);
    engine.setInitialProperties({{QStringLiteral("opensSplash"), false}});
    engine.load(QUrl(QStringLiteral("qrc:/Orvanta/qml/Main.qml")));
    auto *window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    if (!window) {
        std::fprintf(stderr, "the shell did not load\n");
        return 1;
    }
    window->resize(400, 820);

    int written = 0;
    int failed = 0;
    const std::vector<Scene> &scenes = galleryScenes();
    for (std::size_t index = 0; index < scenes.size(); ++index) {
        const Scene &scene = scenes[index];
        if ((!filter.isEmpty() && !scene.name.contains(filter)) || int(index % std::size_t(shards)) != shard) {
            continue;
        }
        closePopups(*window);
        g_warnings.clear();
        if (scene.prepare) {
            scene.prepare();
        }
        if (scene.screen) {
            Navigator::instance()->clearAndPush(*scene.screen, scene.args);
        }
        settle(scene.settleMs);
        if (scene.act) {
            scene.act(*window);
            settle(scene.settleMs);
        }
        settleIncubation(engine);
        settlePictures(window->contentItem());
        const QString file = out.filePath(QStringLiteral("%1-%2.png").arg(scene.name, lang));
        if (!window->grabWindow().save(file)) {
            std::fprintf(stderr, "FAIL %s: could not write %s\n", qPrintable(scene.name), qPrintable(file));
            ++failed;
            continue;
        }
        ++written;
        const QStringList problems = sceneProblems(window->contentItem());
        for (const QString &problem : problems) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(scene.name), qPrintable(problem));
        }
        if (!g_warnings.isEmpty() || !problems.isEmpty()) {
            std::fprintf(stderr, "FAIL %s: %lld warning(s), %lld problem(s)\n", qPrintable(scene.name),
                         qlonglong(g_warnings.size()), qlonglong(problems.size()));
            ++failed;
        }
    }
    std::printf("gallery %s: %d pictures in %s\n", qPrintable(lang), written, qPrintable(out.path()));
    std::printf("%d passed, %d failed\n", written - failed, failed);
    return failed == 0 && written > 0 ? 0 : 1;
}
