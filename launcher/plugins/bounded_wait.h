#pragma once

#include <QEventLoop>
#include <QObject>
#include <QTimer>

// Starts an asynchronous job and runs the event loop until it reports `finished`, for at most
// `ms`. True only when it finished in time: a job still running has no error yet, and must not
// be read as one that succeeded with nothing to say.
template<class Job, class Signal, class Start>
bool finishedWithin(Job &job, Signal finished, int ms, Start start)
{
    QEventLoop loop;
    bool done = false;
    QObject::connect(&job, finished, &loop, [&] {
        done = true;
        loop.quit();
    });
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    start();
    if (!done) {
        loop.exec();
    }
    return done;
}
