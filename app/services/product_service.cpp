/*
 * Each product request builds its form fields in the order they are sent, adding the API key and,
 * where needed, the device token or user code from the api helpers. It then awaits one POST and
 * returns its Result unchanged. The key's field name differs between requests: key here, keyApi
 * for saveComment.
 */
#include "services/product_service.h"

// userCode comes from the caller rather than api::userCode(), so a guest can ask for the page with
// "is_null".
QCoro::Task<Result> ProductService::getInfo(IdText id, QString userCode)
{
    Form fields{{QStringLiteral("id"), id},
                {QStringLiteral("user_code"), userCode},
                {QStringLiteral("token_device"), api::deviceToken()},
                {QStringLiteral("key"), api::apiKey()}};
    co_return co_await api::send(QStringLiteral("/product"), std::move(fields), Variant::Boolean,
                                 FailureText::word("site_error"));
}

// Sends only the product, the key and the caller's user code, with no device token; a failure
// reads as the alert_error_connect word.
QCoro::Task<Result> ProductService::toggleFavorites(QString userCode, IdText productId)
{
    Form fields{{QStringLiteral("product_id"), productId},
                {QStringLiteral("key"), api::apiKey()},
                {QStringLiteral("user_code"), userCode}};
    co_return co_await api::send(QStringLiteral("/favorite"), std::move(fields), Variant::Boolean,
                                 FailureText::word("alert_error_connect"));
}

// Unlike getInfo, this takes the user code from api::userCode() itself.
QCoro::Task<Result> ProductService::listComment(IdText productId)
{
    Form fields{{QStringLiteral("token_device"), api::deviceToken()},
                {QStringLiteral("user_code"), api::userCode()},
                {QStringLiteral("product_id"), productId},
                {QStringLiteral("key"), api::apiKey()}};
    co_return co_await api::send(QStringLiteral("/comment/list"), std::move(fields), Variant::Boolean,
                                 FailureText::word("site_error"));
}

// Identifies the shopper by userToken rather than a user code, and reads the answer as
// Variant::MessageOnly.
QCoro::Task<Result> ProductService::saveComment(QString userToken, IdText productId, IdText rate, QString content)
{
    Form fields{{QStringLiteral("product_id"), productId},
                {QStringLiteral("token_device"), api::deviceToken()},
                {QStringLiteral("keyApi"), api::apiKey()},
                {QStringLiteral("user_token"), userToken},
                {QStringLiteral("rate"), rate},
                {QStringLiteral("content"), content}};
    co_return co_await api::send(QStringLiteral("/comment/save"), std::move(fields), Variant::MessageOnly,
                                 FailureText::word("alert_error_connect"));
}
