#pragma once

#include <QFile>
#include <QRegularExpression>
#include <cstdio>

// What a probe tells the bench the moment its first frame is out: "FRAME <resident KiB>".
inline void reportFirstFrame()
{
    qint64 rss = -1;
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        const auto m = QRegularExpression(QStringLiteral("VmRSS:\\s+(\\d+)")).match(QString::fromLatin1(status.readAll()));
        if (m.hasMatch()) {
            rss = m.captured(1).toLongLong();
        }
    }
    std::printf("FRAME %lld\n", rss);
    std::fflush(stdout);
}
