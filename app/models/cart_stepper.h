#pragma once

#include "core/json.h"

#include <QString>
#include <optional>

// The quantity stepper of the product pages. The simple page honours `sold_indivisually` and
// explains a refused plus; the variable page does neither and only greys the plus out.
namespace stepper {

struct Rules
{
    bool honourSoldIndividually;
    bool explainRefusal;
};
inline constexpr Rules simplePage{true, true};
inline constexpr Rules variablePage{false, false};

struct State
{
    int number = 0;
    Json stock;                    // null: stock is not counted
    bool soldIndividually = false; // one piece per order
    bool inputCart = false;        // the shop lets shoppers type quantities
    bool isUpdating = false;
};

// What the plus does: "absent", "increase", "refuse" (message, no request) or "disabled".
[[nodiscard]] QString plus(Rules rules, const State &s);
// The middle of the stepper: "spinner", "field" or "number".
[[nodiscard]] QString middle(Rules rules, const State &s);
// The minus glyph: "delete" below 2, else "minus".
[[nodiscard]] QString minus(const State &s);

// The stock read as an integer; nullopt when it is not counted or not a number.
[[nodiscard]] std::optional<int> stockLimit(const Json &stock);

// A typed quantity: a whole number in Latin, Persian or Arabic digits; nullopt otherwise.
[[nodiscard]] std::optional<int> parseQuantity(const QString &text);

// Where the stepper sits in the bottom bar: "controls", "add", "inCart" or "none".
[[nodiscard]] QString cartPart(bool showCartControls, int number, bool showCart);

} // namespace stepper
