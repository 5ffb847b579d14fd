/*
 * Sends the three account requests. Each posts the same identity form (API key, user code and
 * device token, read anew on every call) to its own path. Each passes Variant::Boolean and uses
 * the shop's "site_error" word as the failure text.
 */
#include "controllers/myaccount_controller.h"

#include "services/api_request.h"

namespace {

QCoro::Task<Result> send(QString path)
{
    Form fields{{QStringLiteral("key"), api::apiKey()},
                {QStringLiteral("user_code"), api::userCode()},
                {QStringLiteral("token_device"), api::deviceToken()}};
    return api::send(std::move(path), std::move(fields), Variant::Boolean, FailureText::word("site_error"));
}

} // namespace

QCoro::Task<Result> MyAccountController::getInitDataMyaccount()
{
    co_return co_await send(QStringLiteral("/myaccount"));
}

QCoro::Task<Result> MyAccountController::getOrders()
{
    co_return co_await send(QStringLiteral("/myaccount/orders"));
}

QCoro::Task<Result> MyAccountController::getFavorites()
{
    co_return co_await send(QStringLiteral("/myaccount/favorites"));
}
