#pragma once

#include "platform/reachability.h"

#include <QUrl>

// Reachable when a TCP connection to the shop server's host and port opens within 4 seconds.
class TcpReachability : public Reachability
{
public:
    explicit TcpReachability(QUrl server, int timeoutMs = 4000);
    QCoro::Task<bool> isReachable() override;

private:
    QUrl m_server;
    int m_timeoutMs;
};
