#pragma once

#include "core/json.h"
#include "models/value_rows.h"

#include <QString>
#include <QVariant>

// A slide of the account page's slider and the link a tap on it follows.
struct AccountSlide
{
    // A web picture, or empty for none.
    QString image;
    // The shop's link target, kept as it came for the link rules.
    QString type;
    QVariant value;
    static auto fields() { return std::tuple{field("image", &AccountSlide::image)}; }
};

// The summary's `slides` list in the shop's order; entries that are no map are left out.
[[nodiscard]] std::vector<AccountSlide> readAccountSlides(const Json &slides);
