/*
 * A static coroutine for the account's notification request, with no instance state.
 */
#pragma once

#include "services/api_request.h"

class MyAccountService
{
public:
    static QCoro::Task<Result> notifications();
};
