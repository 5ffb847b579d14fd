#pragma once

#include "core/json.h"

#include <QString>

#include <optional>

// One blog post as the post screen reads it.
struct Post
{
    QString postTitle;
    std::optional<QString> thumbnail;
    std::optional<QString> commentsNumber;
    std::optional<QString> timeStudy;
    QString shortLink;
    std::optional<QString> content;

    // Nullopt when a required key (`post_title`, `short_link`) is missing or not a text: the
    // answer is malformed and the load counts as failed.
    [[nodiscard]] static std::optional<Post> fromJson(const Json &map);
    // The six keys in their fixed order; absent values as null.
    [[nodiscard]] Json toJson() const;

    friend bool operator==(const Post &, const Post &) = default;
};
