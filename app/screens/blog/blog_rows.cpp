/*
 * Turns blog answers into row structs, keeping the server's order.
 */
#include "screens/blog/blog_rows.h"

#include "models/server_lists.h"

std::vector<BlogCategory> readBlogCategories(const Json &list, bool counted)
{
    std::vector<BlogCategory> out;
    // Anything other than an array gives no categories.
    if (!list.is_array()) {
        return out;
    }
    for (const Json &c : list) {
        out.push_back({json::text(c, "id"), json::text(c, "name"), json::text(c, "img"),
                       counted ? QStringLiteral("شامل ") + json::text(c, "count") + QStringLiteral(" نوشته") : QString()});
    }
    return out;
}

std::vector<PostComment> readPostComments(const Json &data)
{
    std::vector<PostComment> out;
    for (const Json &c : listAt(data, "list")) {
        std::vector<PostCommentReply> replies;
        for (const Json &r : listAt(c, "childs")) {
            replies.push_back({json::text(r, "avatar"), json::text(r, "name"), json::text(r, "date"), json::text(r, "content")});
        }
        out.push_back({json::text(c, "avatar"), json::text(c, "name"), json::text(c, "date"), json::text(c, "content"),
                       nestedRows(std::move(replies))});
    }
    return out;
}
