#pragma once

#include "services/api_request.h"

// One product: its page data, the favourite mark, its reviews. saveComment also stores
// comments on blog posts.
class ProductService
{
public:
    // `userCode`: the stored user token or "is_null".
    static QCoro::Task<Result> getInfo(IdText id, QString userCode);
    static QCoro::Task<Result> toggleFavorites(QString userCode, IdText productId);
    static QCoro::Task<Result> listComment(IdText productId);
    static QCoro::Task<Result> saveComment(QString userToken, IdText productId, IdText rate, QString content);
};
