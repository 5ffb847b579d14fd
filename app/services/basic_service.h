/*
 * Declares search and blog reads as static coroutines, so callers need no instance; each resolves
 * to a Result.
 */
#pragma once

#include "services/api_request.h"

// Search and the blog.
class BasicService
{
public:
    static QCoro::Task<Result> search(QString val);
    static QCoro::Task<Result> getPostCatsInfo();
    static QCoro::Task<Result> getPostInCat(IdText id);
    static QCoro::Task<Result> getPostInfo(IdText id);
    static QCoro::Task<Result> postComments(IdText postId);
};
