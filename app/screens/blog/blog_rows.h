#pragma once

#include "core/json.h"
#include "models/value_rows.h"

#include <QString>

// A blog category card: the blog front's topics and a category's sub-categories.
// (`id` is not a name a QML property may take.)
struct BlogCategory
{
    QString categoryId;
    QString name;
    QString img;
    // "holds N posts"; empty unless asked for (the front of a Persian shop).
    QString countText;
    static auto fields()
    {
        return std::tuple{field("categoryId", &BlogCategory::categoryId), field("name", &BlogCategory::name),
                          field("img", &BlogCategory::img), field("countText", &BlogCategory::countText)};
    }
};

// A reply under a post's comment.
struct PostCommentReply
{
    QString avatar;
    QString name;
    QString date;
    QString content;
    static auto fields()
    {
        return std::tuple{field("avatar", &PostCommentReply::avatar), field("name", &PostCommentReply::name),
                          field("date", &PostCommentReply::date), field("content", &PostCommentReply::content)};
    }
};

// A comment on a post, with its replies. Unlike a product review it has an avatar and no
// rating or tag.
struct PostComment
{
    QString avatar;
    QString name;
    QString date;
    QString content;
    NestedRows<RowsOf<PostCommentReply>> replies;
    static auto fields()
    {
        return std::tuple{field("avatar", &PostComment::avatar), field("name", &PostComment::name),
                          field("date", &PostComment::date), field("content", &PostComment::content),
                          field("replies", &PostComment::replies)};
    }
};

// The categories of a list in the shop's order, each with its post count when `counted`.
[[nodiscard]] std::vector<BlogCategory> readBlogCategories(const Json &list, bool counted);
// The comments of a "/listComments" answer's data, in the shop's order, replies under each.
[[nodiscard]] std::vector<PostComment> readPostComments(const Json &data);
