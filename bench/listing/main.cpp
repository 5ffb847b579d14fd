// bench_listing [--products N] [--mode cards|text]
//
// Without --mode it runs both modes, each in a fresh process so the resident memory is its
// own, and prints one line per mode: median and p95 frame time over a fixed scroll of the
// listing (the category screen's product listing, or plain text rows), the p95 of the frames'
// building part alone, the resident memory after the scroll, and what building one product's
// card (or text row) costs outside the view. Products come from a JSON file written first;
// their pictures are local files, so no network is in the loop.

#include "controllers/home_controller.h"
#include "core/app_entry.h"
#include "core/config.h"
#include "root/app_root.h"
#include "models/product_list_model.h"

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

// The catalog file: N products as a listing page holds them, pictures drawn beside it.
QString writeCatalog(const QDir &dir, int count)
{
    QStringList pictures;
    for (int i = 0; i < 24; ++i) {
        QImage image(400, 400, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromHsv(i * 15, 150, 220));
        p.drawRoundedRect(QRectF(80, 80 + (i % 4) * 10, 240, 220), 40, 40);
        const QString file = dir.filePath(QStringLiteral("p%1.png").arg(i));
        image.save(file);
        pictures << QUrl::fromLocalFile(file).toString();
    }
    Json products = Json::array();
    for (int i = 0; i < count; ++i) {
        Json p = {{"id", 1000 + i},
                  {"img", pictures[i % pictures.size()].toStdString()},
                  {"title", "محصول شماره " + std::to_string(i + 1) + " با نامی که دو خط می‌شود"},
                  {"variable", i % 7 == 0},
                  {"discount", i % 3 == 0 ? "15" : "0"},
                  {"sell_price", std::to_string(100 + i) + ",000"},
                  {"dis_price", i % 3 == 0 ? std::to_string(120 + i) + ",000" : "0"},
                  {"is_in_stock", i % 11 != 0},
                  {"stock_s", i % 11 == 0 ? "outofstock" : "instock"}};
        if (i % 5 == 0) {
            p["date"] = Json::array({0, 3, 20, 5});
        }
        products.push_back(p);
    }
    const QString file = dir.filePath(QStringLiteral("catalog.json"));
    QFile out(file);
    out.open(QIODevice::WriteOnly);
    out.write(QByteArray::fromStdString(products.dump()));
    return file;
}

// Each mode: the listing view, and what it shows a product with (`%1` in the view, if the
// view does not bring its own), which is also built alone.
struct Mode
{
    const char *imports;
    const char *view;
    const char *delegate;
};

const Mode kCards{"import QtQuick\nimport Orvanta\n", "ProductListing { width: 400; height: 820 }",
                  "ListingGridCell { width: 200; height: 325 }"};

const Mode kText{"import QtQuick\nimport QtQuick.Controls\n", R"(
ListView {
    property var products
    width: 400; height: 820
    model: products
    cacheBuffer: 400
    delegate: %1
})", "Label { required property var product; width: 400; height: 48; padding: 12; text: product.title }"};

QByteArray viewSource(const Mode &mode)
{
    const QString view = QString::fromLatin1(mode.view);
    return (QLatin1String(mode.imports) + (view.contains(QLatin1String("%1")) ? view.arg(QLatin1String(mode.delegate)) : view)).toUtf8();
}

// Milliseconds to build one delegate for a product, outside any view: the median of 15 rounds
// of 100, each round's objects deleted before the next.
double buildingOne(QQmlEngine &engine, const Mode &mode, const QVariant &product)
{
    QQmlComponent component(&engine);
    component.setData(QByteArray(mode.imports) + mode.delegate,
                      QUrl::fromLocalFile(QCoreApplication::applicationDirPath() + QStringLiteral("/delegate.qml")));
    if (!component.isReady()) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return -1;
    }
    QList<double> rounds;
    QElapsedTimer timer;
    for (int round = 0; round < 15; ++round) {
        QList<QObject *> made;
        timer.start();
        for (int i = 0; i < 100; ++i) {
            made << component.createWithInitialProperties({{QStringLiteral("product"), product}});
        }
        rounds << double(timer.nsecsElapsed()) / 1e6 / 100;
        qDeleteAll(made);
    }
    std::sort(rounds.begin(), rounds.end());
    return rounds[rounds.size() / 2];
}

qint64 residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
        }
    }
    return -1;
}

int runMode(const QString &mode, const QString &catalogFile)
{
    QFile in(catalogFile);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(catalogFile));
        return 1;
    }
    AppRoot root;
    HomeController *home = &root.home();
    home->setWords(Json{{"in_stock", "موجود"}, {"o_stock", "ناموجود"}, {"currency", "تومان"}});
    home->setColors(Json{{"main_color", "#5B3CC4"}, {"sec_color", "#F25C54"}, {"btn_color", "#5B3CC4"}});
    home->setSettings(Json{{"restrict_role_shop", ""}, {"display_in_stock_label", true}});
    orvanta::loadFonts();
    QGuiApplication::setFont(QFont(Config::fontFamily()));

    ProductListModel products;
    products.replace(json::parse(in.readAll()).value_or(Json::array()));

    QQmlEngine engine;
    orvanta::prepareEngine(engine);
    root.attach(engine);
    QQmlComponent component(&engine);
    const Mode &chosen = mode == QLatin1String("cards") ? kCards : kText;
    component.setData(viewSource(chosen), QUrl::fromLocalFile(QCoreApplication::applicationDirPath() + QStringLiteral("/listing.qml")));
    auto *view = qobject_cast<QQuickItem *>(component.createWithInitialProperties(
        {{QStringLiteral("products"), QVariant::fromValue(&products)}}));
    if (!view) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    QQuickWindow window;
    window.resize(400, 820);
    view->setParentItem(window.contentItem());
    window.show();

    // Warm up: first frame, pictures decoded.
    for (int i = 0; i < 10; ++i) {
        window.grabWindow();
        QCoreApplication::processEvents();
    }
    // A fixed scroll: 600 steps of 40 points, about 24,000 points of content. A frame is the
    // whole step: moving the view builds the rows coming into view, then they are drawn.
    QList<double> frames;
    QList<double> builds;
    QElapsedTimer timer;
    for (int step = 1; step <= 600; ++step) {
        timer.start();
        view->setProperty("contentY", step * 40.0);
        QCoreApplication::processEvents();
        // An event loop would delete the delegates that left the view; this loop must ask.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        builds << double(timer.nsecsElapsed()) / 1e6;
        window.grabWindow();
        frames << double(timer.nsecsElapsed()) / 1e6;
    }
    const auto percentile = [](QList<double> &times, double share) {
        std::sort(times.begin(), times.end());
        return times[qsizetype(double(times.size()) * share)];
    };
    const qint64 resident = residentKiB();
    std::printf("%-6s  %5lld products  frame median %5.2f ms  p95 %5.2f ms  (building p95 %5.2f ms)  resident %4lld MiB"
                "  one delegate %5.3f ms\n",
                qPrintable(mode), qlonglong(products.count()), percentile(frames, 0.5), percentile(frames, 0.95),
                percentile(builds, 0.95), resident / 1024,
                buildingOne(engine, chosen, QVariant::fromValue(products.at(3))));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QUICK_BACKEND", "software");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("products"), QStringLiteral("How many products."), QStringLiteral("N"), QStringLiteral("2000")});
    parser.addOption({QStringLiteral("mode"), QStringLiteral("cards or text; both when absent."), QStringLiteral("mode")});
    parser.addOption({QStringLiteral("catalog"), QStringLiteral("Catalog file to read."), QStringLiteral("file")});
    parser.process(app);

    if (parser.isSet(QStringLiteral("mode"))) {
        return runMode(parser.value(QStringLiteral("mode")), parser.value(QStringLiteral("catalog")));
    }
    QTemporaryDir dir;
    const QString catalog = writeCatalog(QDir(dir.path()), parser.value(QStringLiteral("products")).toInt());
    for (const QString &mode : {QStringLiteral("cards"), QStringLiteral("text")}) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--mode"), mode, QStringLiteral("--catalog"), catalog});
        if (!child.waitForFinished(600000) || child.exitCode() != 0) {
            return 1;
        }
    }
    return 0;
}
