#pragma once

#include "services/envelope.h"

// The start-up request.
class SplashService
{
public:
    // `token`: the stored user token or "is_null"; the three device texts may be empty.
    static QCoro::Task<Result> getInitDataApp(QString token, QString tokenDevice, QString androidVersion = {},
                                              QString model = {}, QString appVer = {});
};
