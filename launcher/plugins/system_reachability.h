#pragma once

#include "platform/reachability.h"

// The system's own word on whether a network is up, as a phone's connectivity service gives
// it: no traffic of its own. Where no network-state backend loads, or it cannot tell, the
// answer is "connected"; a request that then fails is a transport failure like any other.
class SystemReachability : public Reachability
{
public:
    QCoro::Task<bool> isReachable() override;
    void whenBackOnline(QObject *context, std::function<void()> callback) override;
};
