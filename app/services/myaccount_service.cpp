/*
 * Fetches the signed-in user's notifications with one form POST to /notifications, sending the API
 * key, device token and stored user code.
 */
#include "services/myaccount_service.h"

QCoro::Task<Result> MyAccountService::notifications()
{
    Form fields{{QStringLiteral("keyApi"), api::apiKey()},
                {QStringLiteral("token_device"), api::deviceToken()},
                {QStringLiteral("user_code"), api::userCode()}};
    co_return co_await api::send(QStringLiteral("/notifications"), std::move(fields), Variant::Ok,
                                 FailureText::word("site_error"));
}
