/*
 * Checks reachability by opening a TCP connection to the shop server within the set timeout, then
 * aborting it at once.
 */
#include "tcp_reachability.h"

#include <QCoroAbstractSocket>
#include <QTcpSocket>

TcpReachability::TcpReachability(QUrl server, int timeoutMs)
    : m_server(std::move(server))
    , m_timeoutMs(timeoutMs)
{
}

QCoro::Task<bool> TcpReachability::isReachable()
{
    const QString host = m_server.host();
    const quint16 port = quint16(m_server.port(m_server.scheme() == QLatin1String("https") ? 443 : 80));
    QTcpSocket socket;
    const bool connected = co_await qCoro(socket).connectToHost(host, port, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol,
                                                                std::chrono::milliseconds(m_timeoutMs));
    socket.abort();
    co_return connected;
}
