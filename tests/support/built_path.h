#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QString>

// A path from orvanta_test_paths(): relative to the folder of the running test program, so the
// compile holds no absolute path and the build tree can be anywhere.
inline QString builtPath(const char *relative)
{
    return QDir::cleanPath(QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QString::fromUtf8(relative)));
}
