#pragma once

#include <QString>

// The one style sheet for the shop's own rich text: product descriptions, posts and pages.
enum class ShopText {
    Description, // a product's: light, roomy lines
    Article,     // posts and pages: tighter lines, a gap after each paragraph
};

// Left-to-right text is justified; right-to-left is set ragged, because Qt justifies Persian
// by spacing out the letters of a word, which breaks their joins.
[[nodiscard]] QString shopTextCss(ShopText kind, bool rightToLeft);
