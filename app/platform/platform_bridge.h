#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// Where a desktop platform service needs a piece of window (a file dialog, a share sheet):
// the service asks here and the shell's QML answers.
class PlatformBridge : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static PlatformBridge *instance();
    static PlatformBridge *create(QQmlEngine *, QJSEngine *);

    Q_INVOKABLE void answerFilePick(const QString &path) { Q_EMIT filePicked(path); }

Q_SIGNALS:
    void filePickRequested(const QStringList &extensions);
    void filePicked(const QString &path);
    void shareRequested(const QString &text);

private:
    PlatformBridge() = default;
};
