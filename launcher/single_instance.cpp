#include "single_instance.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>

QString SingleInstance::socketPath(const QString &shop)
{
    // The runtime folder is the user's own (0700); brand and shop in the hash keep two brands
    // apart, even on one shop.
    const QByteArray key = QCoreApplication::applicationName().toUtf8() + '\n' + shop.toUtf8();
    const QByteArray id = QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(16);
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty()) {
        dir = QDir::tempPath();
    }
    return QDir(dir).filePath(QStringLiteral("orvanta-%1.socket").arg(QString::fromLatin1(id)));
}

SingleInstance::SingleInstance(QString path, QObject *parent)
    : QObject(parent)
    , m_path(std::move(path))
{
}

SingleInstance::Handover SingleInstance::handOver(const QUrl &link, int timeoutMs) const
{
    QLocalSocket socket;
    socket.connectToServer(m_path);
    if (!socket.waitForConnected(timeoutMs)) {
        return NoneRunning;
    }
    socket.write(link.toEncoded() + '\n');
    if (!socket.waitForBytesWritten(timeoutMs)) {
        return NoAnswer;
    }
    // The running app answers once it has the link, so this launch does not end before.
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(timeoutMs)) {
            return NoAnswer;
        }
    }
    return socket.readLine().trimmed() == "ok" ? HandedOver : NoAnswer;
}

bool SingleInstance::listen(std::function<void(const QUrl &)> onLaunch)
{
    m_onLaunch = std::move(onLaunch);
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server.listen(m_path)) {
        // Left over by an app that ended without closing it (nothing answered handOver()).
        QLocalServer::removeServer(m_path);
        if (!m_server.listen(m_path)) {
            return false;
        }
    }
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server.nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] { take(socket); });
            take(socket);
        }
    });
    return true;
}

void SingleInstance::take(QLocalSocket *socket)
{
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > kMaxLine) {
            socket->abort();
        }
        return;
    }
    const QByteArray line = socket->readLine(kMaxLine).trimmed();
    socket->write("ok\n");
    socket->flush();
    socket->disconnectFromServer();
    m_onLaunch(line.isEmpty() ? QUrl() : QUrl::fromEncoded(line, QUrl::StrictMode));
}
