#pragma once

#include <QCoroTask>

#include <functional>

class QObject;

// Answers whether a network is up, as the system sees it. Costs no traffic: whether the shop
// itself answers is for the request to find out.
class Reachability
{
public:
    virtual ~Reachability() = default;
    virtual QCoro::Task<bool> isReachable() = 0;
    // Calls back each time the system reports a network up again, for as long as context
    // lives; never where the platform cannot tell.
    virtual void whenBackOnline(QObject *context, std::function<void()> callback) = 0;
};
