#pragma once

#include "core/json.h"

#include <QString>
#include <QVector>

// One section of the front page: what kind it is and the key it was listed under.
struct FrontSection
{
    enum Kind { Slider, ScrollMenu, Cats, AmazingOffers, CustomList1, CustomList2, Banner, LastPosts };
    Kind kind;
    QString key;

    friend bool operator==(const FrontSection &, const FrontSection &) = default;
};

// The sections for the server's `sort` keys, in order; a key may repeat and unknown keys are
// skipped. A key matches the first rule it meets, so "amazing_offers_banner" is an offer band.
[[nodiscard]] QVector<FrontSection> frontSections(const Json &sort, const Json &restData);

[[nodiscard]] QString sectionKindName(FrontSection::Kind kind);
