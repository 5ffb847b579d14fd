/*
 * Turns the server's `sort` list into front-page sections, in order, and names each section kind
 * back as text. Each string key is checked against a fixed table of rules from top to bottom, and
 * the first rule that matches decides its kind. A rule matches either the whole key or any part of
 * it. Custom lists are then split into two designs by reading `design` under the same key in
 * restData.
 */
#include "screens/fronts/front_sections.h"

#include <array>

namespace {

// One matching rule: with `exact` the key must equal `text`; otherwise `text` only has to occur
// somewhere in the key.
struct Rule
{
    const char *text;
    bool exact;
    FrontSection::Kind kind;
};

// Exact rules come first; among the substring rules, the earlier one takes any key that contains
// both texts.
constexpr std::array<Rule, 7> kRules{{
    {"slider", true, FrontSection::Slider},
    {"scroll_menu", true, FrontSection::ScrollMenu},
    {"cats", true, FrontSection::Cats},
    {"amazing_offers", false, FrontSection::AmazingOffers},
    {"custom_list", false, FrontSection::CustomList2}, // design decided by its data
    {"banner", false, FrontSection::Banner},
    {"last_posts", false, FrontSection::LastPosts},
}};

} // namespace

QVector<FrontSection> frontSections(const Json &sort, const Json &restData)
{
    QVector<FrontSection> sections;
    // A missing or non-array `sort` gives no sections at all.
    if (!sort.is_array()) {
        return sections;
    }
    for (const Json &entry : sort) {
        // Non-string entries are skipped without disturbing the order of the rest.
        if (!entry.is_string()) {
            continue;
        }
        const std::string &key = entry.get_ref<const std::string &>();
        for (const Rule &rule : kRules) {
            // For example, "custom_list_3" passes the substring test for "custom_list", while
            // "slider_2" fails the exact "slider" rule and, matching nothing else, is skipped.
            if (rule.exact ? key != rule.text : key.find(rule.text) == std::string::npos) {
                continue;
            }
            FrontSection::Kind kind = rule.kind;
            if (kind == FrontSection::CustomList2) {
                // Only the string "1" under restData[key]["design"] picks the first design; any
                // other value, including the number 1, keeps CustomList2.
                const Json &design = json::at(json::at(restData, key), "design");
                if (design.is_string() && design.get_ref<const std::string &>() == "1") {
                    kind = FrontSection::CustomList1;
                }
            }
            sections.append({kind, QString::fromStdString(key)});
            // Stopping at the first match gives each key at most one section.
            break;
        }
    }
    return sections;
}

QString sectionKindName(FrontSection::Kind kind)
{
    switch (kind) {
    case FrontSection::Slider: return QStringLiteral("slider");
    case FrontSection::ScrollMenu: return QStringLiteral("scroll_menu");
    case FrontSection::Cats: return QStringLiteral("cats");
    case FrontSection::AmazingOffers: return QStringLiteral("amazing_offers");
    case FrontSection::CustomList1: return QStringLiteral("custom_list_1");
    case FrontSection::CustomList2: return QStringLiteral("custom_list_2");
    case FrontSection::Banner: return QStringLiteral("banner");
    case FrontSection::LastPosts: return QStringLiteral("last_posts");
    }
    // Reached only for a value outside the enum; it gives an empty string.
    return {};
}
