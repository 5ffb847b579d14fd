#pragma once

#include "core/json.h"
#include "models/value_rows.h"

#include <QString>

// A post as its cards show it: the blog's lists, the post's further reading and the front page's
// latest posts. (`id` is not a name a QML property may take.)
struct PostSummary
{
    QString postId;
    QString title;
    QString img;
    QString desc;
    // Minutes, as the shop wrote them.
    QString timeStudy;
    QString commentsNumber;
    static auto fields()
    {
        return std::tuple{field("postId", &PostSummary::postId), field("title", &PostSummary::title),
                          field("img", &PostSummary::img), field("desc", &PostSummary::desc),
                          field("timeStudy", &PostSummary::timeStudy),
                          field("commentsNumber", &PostSummary::commentsNumber)};
    }
};

// The posts of a list in the shop's order; anything but a list reads as no posts.
[[nodiscard]] std::vector<PostSummary> readPostSummaries(const Json &list);
