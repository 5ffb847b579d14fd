/*
 * Turns the reviews list of a comment answer's data into Review rows, each holding its replies as
 * nested rows and a tag that says whether the reviewer is the vendor or a purchaser.
 */
#include "screens/comments/review_rows.h"

#include "core/helpers.h"
#include "models/server_lists.h"

std::vector<Review> readReviews(const Json &data)
{
    // Both tag texts are looked up once, before the loop, and not once per review.
    const QString vendor = word(QStringLiteral("vendor"));
    const QString purchaser = word(QStringLiteral("purchaser"));
    std::vector<Review> out;
    for (const Json &review : listAt(data, "list")) {
        std::vector<ReviewReply> replies;
        for (const Json &reply : listAt(review, "childs")) {
            // Each reply keeps only its name, date and content; replies stay in the order of
            // "childs".
            replies.push_back({json::text(reply, "name"), json::text(reply, "date"), json::text(reply, "content")});
        }
        // A vendor who also bought the product is shown as the vendor.
        const QString tag = json::truthy(json::at(review, "is_vendor"))      ? vendor
            : json::truthy(json::at(review, "is_purchaser")) ? purchaser
                                                                : QString();
        out.push_back({json::text(review, "name"), tag, json::text(review, "rate"), json::text(review, "date"),
                       json::text(review, "content"), nestedRows(std::move(replies))});
    }
    return out;
}
