#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>

// One running app per user and shop. The first launch listens on a local socket in the user's
// runtime folder; a later launch hands its link (or none) to it and exits, and the running app
// raises its window and opens the link.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    // Where a running app of this user and shop listens.
    [[nodiscard]] static QString socketPath(const QString &shop);

    explicit SingleInstance(QString path, QObject *parent = nullptr);

    enum Handover {
        NoneRunning, // this launch is the app
        HandedOver,  // the running app took the link: this launch ends
        NoAnswer,    // an app listens but did not take the link in time
    };
    // Offers `link` (may be empty) to a running app, waiting at most `timeoutMs`.
    [[nodiscard]] Handover handOver(const QUrl &link, int timeoutMs = 3000) const;

    // Becomes the running app; `onLaunch` hears each later launch with its link (empty when it
    // had none). False when the socket cannot be made.
    bool listen(std::function<void(const QUrl &)> onLaunch);

    // A line longer than this is no link of ours.
    static constexpr qsizetype kMaxLine = 8192;

private:
    void take(QLocalSocket *socket);

    QString m_path;
    QLocalServer m_server;
    std::function<void(const QUrl &)> m_onLaunch;
};
