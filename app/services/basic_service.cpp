/*
 * Search and blog reads, each posting the API key under `keyApi`, the device token, and the stored
 * user code under `user_token`. Answers are read in the Ok variant, where success means status
 * "ok". A non-200 status gives the "site_error" word.
 */
#include "services/basic_service.h"

namespace {
const FailureText kFailure = FailureText::word("site_error");
}

QCoro::Task<Result> BasicService::search(QString val)
{
    // `user_token` is always present; a signed-out shopper sends "is_null".
    Form fields{{QStringLiteral("keyApi"), api::apiKey()},
                {QStringLiteral("val"), val},
                {QStringLiteral("token_device"), api::deviceToken()},
                {QStringLiteral("user_token"), api::userCode()}};
    co_return co_await api::send(QStringLiteral("/search"), std::move(fields), Variant::Ok, kFailure);
}

QCoro::Task<Result> BasicService::getPostCatsInfo()
{
    Form fields{{QStringLiteral("token_device"), api::deviceToken()},
                {QStringLiteral("keyApi"), api::apiKey()},
                {QStringLiteral("user_token"), api::userCode()}};
    co_return co_await api::send(QStringLiteral("/blog"), std::move(fields), Variant::Ok, kFailure);
}

// `IdText` lets the caller pass 15 or "15"; either way the field is sent as `id=15`.
QCoro::Task<Result> BasicService::getPostInCat(IdText id)
{
    Form fields{{QStringLiteral("token_device"), api::deviceToken()},
                {QStringLiteral("id"), id},
                {QStringLiteral("keyApi"), api::apiKey()},
                {QStringLiteral("user_token"), api::userCode()}};
    co_return co_await api::send(QStringLiteral("/cat_posts"), std::move(fields), Variant::Ok, kFailure);
}

QCoro::Task<Result> BasicService::getPostInfo(IdText id)
{
    Form fields{{QStringLiteral("id"), id},
                {QStringLiteral("token_device"), api::deviceToken()},
                {QStringLiteral("keyApi"), api::apiKey()},
                {QStringLiteral("user_token"), api::userCode()}};
    co_return co_await api::send(QStringLiteral("/post"), std::move(fields), Variant::Ok, kFailure);
}

QCoro::Task<Result> BasicService::postComments(IdText postId)
{
    // The post id goes under `post_id`, not `id` as in `getPostInfo`.
    Form fields{{QStringLiteral("post_id"), postId},
                {QStringLiteral("keyApi"), api::apiKey()},
                {QStringLiteral("token_device"), api::deviceToken()},
                {QStringLiteral("user_token"), api::userCode()}};
    co_return co_await api::send(QStringLiteral("/listComments"), std::move(fields), Variant::Ok, kFailure);
}
