/*
 * Reads and updates the server-side cart using the user code the caller passes, not the stored
 * one. Answers are read in the Boolean variant, where any 200 JSON object counts as success. A
 * non-200 status gives the "alert_error_connect" word.
 */
#include "services/cart_service.h"

QCoro::Task<Result> CartService::getCartData(QString userCode)
{
    Form fields{{QStringLiteral("key"), api::apiKey()},
                {QStringLiteral("user_code"), userCode},
                {QStringLiteral("token_device"), api::deviceToken()}};
    co_return co_await api::send(QStringLiteral("/get_cart"), std::move(fields), Variant::Boolean,
                                 FailureText::word("alert_error_connect"));
}

QCoro::Task<Result> CartService::update(QString userCode, IdText productId, IdText quantity,
                                        std::optional<Json> selectedAttr)
{
    // Without a selection the field is the empty text. A selection such as [{"id":3}] goes as its
    // compact JSON text, so the server can tell the two apart.
    const QString attr = selectedAttr ? api::jsonText(*selectedAttr) : QString();
    // `quantity` goes as decimal text, so 0 and "0" both send `quantity=0`.
    Form fields{{QStringLiteral("token_device"), api::deviceToken()},
                {QStringLiteral("product_id"), productId},
                {QStringLiteral("key"), api::apiKey()},
                {QStringLiteral("user_code"), userCode},
                {QStringLiteral("quantity"), quantity},
                {QStringLiteral("selectedAttr"), attr}};
    co_return co_await api::send(QStringLiteral("/cart/update"), std::move(fields), Variant::Boolean,
                                 FailureText::word("alert_error_connect"));
}
