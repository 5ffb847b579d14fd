/*
 * Reads each element of a JSON list into a PostSummary from its six text fields, in the list's
 * order.
 */
#include "screens/blog/post_summary.h"

std::vector<PostSummary> readPostSummaries(const Json &list)
{
    std::vector<PostSummary> out;
    if (!list.is_array()) {
        return out;
    }
    for (const Json &p : list) {
        out.push_back({json::text(p, "id"), json::text(p, "title"), json::text(p, "img"), json::text(p, "desc"),
                       json::text(p, "time_study"), json::text(p, "comments_number")});
    }
    return out;
}
