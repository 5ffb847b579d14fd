#include "built_path.h"
#include "demo_shop.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <optional>

// bench_idle [seconds]
//
// What a screen costs while nobody touches it: frames drawn per second and processor use of
// the app left alone on the home screen, the categories tab, a category listing and a product
// page of the demo shop, beside a window showing nothing but a clock turning once a second.
// Meant for a real window (an X display, or `xvfb-run -a`); it prints figures, never a verdict.
namespace {

struct Idle
{
    int frames = 0;
    double cpuMs = 0;
    double wallMs = 0;
};

std::optional<Idle> run(const QString &program, const QStringList &args, const QProcessEnvironment &env)
{
    QProcess child;
    child.setProcessEnvironment(env);
    child.setStandardErrorFile(QProcess::nullDevice());
    std::optional<Idle> idle;
    QEventLoop loop;
    QObject::connect(&child, &QProcess::readyReadStandardOutput, &loop, [&] {
        while (child.canReadLine()) {
            const QList<QByteArray> parts = child.readLine().trimmed().split(' ');
            if (parts.size() == 4 && parts[0] == "IDLE") {
                idle = Idle{parts[1].toInt(), parts[2].toDouble(), parts[3].toDouble()};
            }
        }
    });
    QObject::connect(&child, &QProcess::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    child.start(program, args);
    loop.exec();
    if (child.state() != QProcess::NotRunning) {
        child.kill();
        child.waitForFinished(3000);
    }
    return idle;
}

void print(const char *what, const Idle &idle)
{
    const double seconds = idle.wallMs / 1000;
    std::printf("  %-22s %8.1f frames/s %8.1f %% of a core\n", what, idle.frames / seconds, idle.cpuMs / idle.wallMs * 100);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString seconds = QCoreApplication::arguments().value(1, QStringLiteral("10"));

    DemoShop shop(builtPath(ORVANTA_SHOP_BIN));
    if (!shop.start()) {
        std::fprintf(stderr, "the demo shop did not start\n");
        return 1;
    }
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    const QString platform = env.value(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("(default)"));
    if (!env.contains(QStringLiteral("DISPLAY")) && !env.contains(QStringLiteral("WAYLAND_DISPLAY"))) {
        std::fprintf(stderr, "no display: run it as `xvfb-run -a %s`\n", qPrintable(QCoreApplication::arguments().value(0)));
        return 1;
    }

    std::printf("idle for %s s after settling, platform %s\n", qPrintable(seconds), qPrintable(platform));
    const auto clock = run(builtPath(CLOCK_BIN), {QStringLiteral("3"), seconds}, env);
    if (!clock) {
        std::fprintf(stderr, "the clock window gave no figures\n");
        return 1;
    }
    print("one-second clock", *clock);
    const QString api = QStringLiteral("--api=") + shop.base() + QStringLiteral("/wp-json/zentaro_app");
    for (const char *screen : {"home", "categories", "listing", "product"}) {
        const auto idle = run(builtPath(PROBE_BIN),
                              {api, QStringLiteral("--screen=") + QLatin1String(screen), QStringLiteral("4"), seconds}, env);
        if (!idle) {
            std::printf("  %-22s no figures (the screen did not open)\n", screen);
            continue;
        }
        print(screen, *idle);
    }
    return 0;
}
