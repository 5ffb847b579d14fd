#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>
#include <ctime>

// Counts the frames a window swaps and the processor time the whole process (every thread)
// spends over `seconds`, after `settle` seconds of leaving it alone, and prints one line:
// "IDLE <frames> <cpu ms> <wall ms>".
inline double processCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

inline void waitSeconds(double seconds)
{
    QEventLoop loop;
    QTimer::singleShot(int(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
}

inline void measureIdle(QQuickWindow &window, double settle, double seconds)
{
    waitSeconds(settle);
    int frames = 0;
    const auto counter = QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&frames] { ++frames; },
                                          Qt::DirectConnection);
    QElapsedTimer wall;
    wall.start();
    const double cpu0 = processCpuMs();
    waitSeconds(seconds);
    const double cpu = processCpuMs() - cpu0;
    QObject::disconnect(counter);
    std::printf("IDLE %d %.1f %lld\n", frames, cpu, qlonglong(wall.elapsed()));
    std::fflush(stdout);
}
