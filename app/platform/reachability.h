#pragma once

#include <QCoroTask>

// Answers whether a network is up, as the system sees it. Costs no traffic: whether the shop
// itself answers is for the request to find out.
class Reachability
{
public:
    virtual ~Reachability() = default;
    virtual QCoro::Task<bool> isReachable() = 0;
};
