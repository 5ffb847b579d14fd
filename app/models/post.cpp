/*
 * Reads one blog post from the server's map and writes it back under the same six keys. A post
 * whose title or short link is not text is refused, and the four other fields stay absent when
 * missing.
 */
#include "models/post.h"

namespace {

// A text or null; a number is taken in its printed form, since some shops send counts as numbers.
std::optional<QString> optionalText(const Json &map, std::string_view key)
{
    const Json &v = json::at(map, key);
    // Null, booleans, lists and maps read as absent; a count sent as 3 comes back as its printed
    // text.
    if (v.is_string() || v.is_number()) {
        return json::text(v);
    }
    return std::nullopt;
}

Json orNull(const std::optional<QString> &v)
{
    return v ? Json(v->toStdString()) : Json();
}

} // namespace

std::optional<Post> Post::fromJson(const Json &map)
{
    const Json &title = json::at(map, "post_title");
    const Json &link = json::at(map, "short_link");
    if (!title.is_string() || !link.is_string()) {
        return std::nullopt;
    }
    return Post{json::text(title),
                optionalText(map, "thumbnail"),
                optionalText(map, "comments_number"),
                optionalText(map, "time_study"),
                json::text(link),
                optionalText(map, "content")};
}

Json Post::toJson() const
{
    Json out = Json::object();
    out["post_title"] = postTitle.toStdString();
    out["thumbnail"] = orNull(thumbnail);
    out["comments_number"] = orNull(commentsNumber);
    out["time_study"] = orNull(timeStudy);
    out["short_link"] = shortLink.toStdString();
    out["content"] = orNull(content);
    return out;
}
