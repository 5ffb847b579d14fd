#pragma once

#include <QCoroTask>

// Answers whether the shop can really be reached: a connection attempt, not the
// state of the network interface.
class Reachability
{
public:
    virtual ~Reachability() = default;
    virtual QCoro::Task<bool> isReachable() = 0;
};
