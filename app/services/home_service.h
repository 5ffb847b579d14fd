#pragma once

#include "services/api_request.h"

// Category tree, one category's products, static pages.
class HomeService
{
public:
    static QCoro::Task<Result> getCategories();
    // `userCode`: the stored user token or "is_null"; `pageKey` starts at 1.
    static QCoro::Task<Result> getSubCategories(IdText catId, QString sort, QString userCode, int pageKey);
    static QCoro::Task<Result> getPageInfo(int id);
};
