#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>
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

    // The chosen file, or an empty address when the user cancelled.
    Q_INVOKABLE void answerFilePick(const QUrl &file) { Q_EMIT filePicked(file.toLocalFile()); }

Q_SIGNALS:
    void filePickRequested(const QStringList &extensions);
    void filePicked(const QString &path);
    void shareRequested(const QString &text);

private:
    PlatformBridge() = default;
};
