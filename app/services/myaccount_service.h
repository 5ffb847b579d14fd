#pragma once

#include "services/api_request.h"

class MyaccountService
{
public:
    static QCoro::Task<Result> Notifications();
};
