/*
 * Fetches the category tree, one category's products page by page, and static pages. Every answer
 * is read in the Boolean variant, with "site_error" as the failure word when the status is not
 * 200.
 */
#include "services/home_service.h"

QCoro::Task<Result> HomeService::getCategories()
{
    Form fields{{QStringLiteral("key"), api::apiKey()},
                {QStringLiteral("token_device"), api::deviceToken()},
                {QStringLiteral("user_code"), api::userCode()}};
    co_return co_await api::send(QStringLiteral("/categories"), std::move(fields), Variant::Boolean,
                                 FailureText::word("site_error"));
}

// Uses the caller's user code rather than the stored one. `pageKey` goes as decimal text, so page
// 2 sends `pageKey=2`.
QCoro::Task<Result> HomeService::getSubCategories(IdText catId, QString sort, QString userCode, int pageKey)
{
    Form fields{{QStringLiteral("key"), api::apiKey()},
                {QStringLiteral("cat_id"), catId},
                {QStringLiteral("sort"), sort},
                {QStringLiteral("user_code"), userCode},
                {QStringLiteral("token_device"), api::deviceToken()},
                {QStringLiteral("pageKey"), QString::number(pageKey)}};
    co_return co_await api::send(QStringLiteral("/sub_categories"), std::move(fields), Variant::Boolean,
                                 FailureText::word("site_error"));
}

QCoro::Task<Result> HomeService::getPageInfo(int id)
{
    // Here the stored user code is read at request time; a signed-out shopper sends "is_null".
    Form fields{{QStringLiteral("user_code"), api::userCode()},
                {QStringLiteral("id"), QString::number(id)},
                {QStringLiteral("key"), api::apiKey()},
                {QStringLiteral("token_device"), api::deviceToken()}};
    co_return co_await api::send(QStringLiteral("/page_info"), std::move(fields), Variant::Boolean,
                                 FailureText::word("site_error"));
}
