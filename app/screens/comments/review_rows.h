#pragma once

#include "core/json.h"
#include "models/value_rows.h"

#include <QString>

// A reply under a review, from the shop or another shopper.
struct ReviewReply
{
    QString name;
    QString date;
    QString content;
    static auto fields()
    {
        return std::tuple{field("name", &ReviewReply::name), field("date", &ReviewReply::date),
                          field("content", &ReviewReply::content)};
    }
};

// One review of the reviews list, with its replies.
struct Review
{
    QString name;
    // "Vendor" or "Purchaser" in the app's words; empty for anyone else.
    QString tag;
    QString rate;
    QString date;
    QString content;
    NestedRows<RowsOf<ReviewReply>> replies;
    static auto fields()
    {
        return std::tuple{field("name", &Review::name), field("tag", &Review::tag), field("rate", &Review::rate),
                          field("date", &Review::date), field("content", &Review::content),
                          field("replies", &Review::replies)};
    }
};

// The reviews of a "/comment/list" answer's data, in the shop's order.
[[nodiscard]] std::vector<Review> readReviews(const Json &data);
