#pragma once

#include "services/api_request.h"

#include <optional>

// Reading and changing the server-side cart.
class CartService
{
public:
    // `userCode`: the stored user token or "is_null".
    static QCoro::Task<Result> getCartData(QString userCode);
    // Quantity 0 removes the product. `selectedAttr` is sent as JSON text; without one the
    // field is the empty text (an empty selection is "[]").
    static QCoro::Task<Result> update(QString userCode, IdText productId, IdText quantity,
                                      std::optional<Json> selectedAttr = std::nullopt);
};
