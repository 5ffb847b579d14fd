/*
 * Keeps one cart line's quantity and derives four display modes from it, the stock and the shop's
 * flags. Every mutator runs inside change(), which recomputes part, plus, middle and minus, then
 * emits a signal for each property that moved. A tap sets updating and emits quantityRequested.
 * The owner answers through requestSent and requestEnded, or through firstAccepted and firstFailed
 * for the first piece. A refusal drops the number back to m_confirmed.
 */
#include "models/cart_stepper.h"

#include <algorithm>
#include <cmath>
#include <utility>

std::optional<int> CartStepper::stockLimit(const Json &stock)
{
    if (stock.is_number()) {
        const double d = stock.get<double>();
        // A number is floored, so 4.7 allows 4; NaN or infinite stock gives nullopt, so the plus
        // stays Increase.
        return std::isfinite(d) ? std::optional<int>(int(std::floor(d))) : std::nullopt;
    }
    if (stock.is_string()) {
        bool ok = false;
        const double d = json::text(stock).trimmed().toDouble(&ok);
        return ok && std::isfinite(d) ? std::optional<int>(int(std::floor(d))) : std::nullopt;
    }
    return std::nullopt;
}

CartStepper::Plus CartStepper::plusFor(Rules rules, const State &s)
{
    if (rules.honourSoldIndividually && s.soldIndividually) {
        return Absent;
    }
    const auto limit = stockLimit(s.stock);
    // No limit, or room under it, means Increase; with stock "5" and 5 in the cart the simple page
    // gives Refuse and the variable page Disabled.
    if (!limit || s.number < *limit) {
        return Increase;
    }
    return rules.explainRefusal ? Refuse : Disabled;
}

CartStepper::Middle CartStepper::middleFor(Rules rules, const State &s)
{
    if (s.isUpdating) {
        return Spinner;
    }
    // Typing is offered only where the shop allows it and the page does not hold the line to one
    // piece.
    const bool typing = s.inputCart && !(rules.honourSoldIndividually && s.soldIndividually);
    return typing ? Field : Number;
}

CartStepper::Minus CartStepper::minusFor(const State &s)
{
    return s.number < 2 ? Delete : Decrease;
}

CartStepper::Part CartStepper::partFor(bool showControls, int number, bool showCart)
{
    // The open stepper wins over the badge, which wins over the add button.
    if (showControls) {
        return Controls;
    }
    if (number >= 1) {
        return InCart;
    }
    return showCart ? Add : NoPart;
}

std::optional<int> CartStepper::parseQuantity(const QString &text)
{
    const QString trimmed = text.trimmed();
    // More than six characters is refused, so the value stays at most 999999 and fits an int.
    if (trimmed.isEmpty() || trimmed.size() > 6) {
        return std::nullopt;
    }
    int value = 0;
    for (const QChar c : trimmed) {
        // digitValue() knows the Persian (U+06F0…) and Arabic-Indic (U+0660…) digits too.
        const int d = c.digitValue();
        if (d < 0) {
            return std::nullopt;
        }
        value = value * 10 + d;
    }
    return value;
}

CartStepper::CartStepper(Rules rules, QObject *parent)
    : QObject(parent)
    , m_rules(rules)
{
    // Runs an empty change once so the stored modes match the starting state.
    change([] {});
}

CartStepper::State CartStepper::state() const
{
    return {m_number, m_stock, m_soldIndividually, m_inputCart, m_updating};
}

template<class F>
void CartStepper::change(F apply)
{
    const int number = m_number;
    const QString text = m_quantityText;
    const bool updating = m_updating;
    apply();
    const State s = state();
    const Part part = partFor(m_showControls, m_number, m_showCart);
    const Plus plus = plusFor(m_rules, s);
    const Middle middle = middleFor(m_rules, s);
    const Minus minus = minusFor(s);
    // All four modes are stored before any signal fires, so each handler reads a consistent
    // stepper.
    const bool partMoved = std::exchange(m_part, part) != part;
    const bool plusMoved = std::exchange(m_plus, plus) != plus;
    const bool middleMoved = std::exchange(m_middle, middle) != middle;
    const bool minusMoved = std::exchange(m_minus, minus) != minus;
    if (number != m_number) {
        Q_EMIT numberChanged();
    }
    if (text != m_quantityText) {
        Q_EMIT quantityTextChanged();
    }
    if (updating != m_updating) {
        Q_EMIT updatingChanged();
    }
    if (partMoved) {
        Q_EMIT partChanged();
    }
    if (plusMoved) {
        Q_EMIT plusChanged();
    }
    if (middleMoved) {
        Q_EMIT middleChanged();
    }
    if (minusMoved) {
        Q_EMIT minusChanged();
    }
}

void CartStepper::setProduct(Json stock, bool soldIndividually, bool inputCart, bool showCart)
{
    change([&] {
        m_stock = std::move(stock);
        m_soldIndividually = soldIndividually;
        m_inputCart = inputCart;
        m_showCart = showCart;
    });
}

void CartStepper::reset(int number, const QString &text)
{
    change([&] {
        m_number = number;
        m_confirmed = number;
        m_quantityText = text;
        m_showControls = false;
        m_updating = false;
    });
}

void CartStepper::setNumber(int number)
{
    change([&] {
        m_number = number;
        m_confirmed = number;
    });
}

void CartStepper::hideControls()
{
    change([&] { m_showControls = false; });
}

void CartStepper::setQuantityText(const QString &text)
{
    change([&] { m_quantityText = text; });
}

// Changes updating and the text without signals; callers run it inside change(), whose comparison
// announces both.
void CartStepper::request()
{
    m_updating = true;
    m_quantityText = QString::number(m_number);
}

void CartStepper::increase()
{
    if (m_updating) {
        return;
    }
    // Uses the mode stored by the last change, so a refused plus only emits refused and sends
    // nothing.
    if (m_plus == Refuse) {
        Q_EMIT refused();
        return;
    }
    if (m_plus != Increase) {
        return;
    }
    change([&] {
        m_number += 1;
        request();
    });
    // Emitted after change(), so listeners already see updating true and the new number.
    Q_EMIT quantityRequested(m_number);
}

void CartStepper::decrease()
{
    if (m_updating) {
        return;
    }
    // At 0 (a removal that failed) the delete glyph sends 0 again rather than -1.
    change([&] {
        m_number = std::max(0, m_number - 1);
        request();
    });
    Q_EMIT quantityRequested(m_number);
}

void CartStepper::submitQuantity(const QString &text)
{
    if (m_updating) {
        return;
    }
    // Anything but a whole number is treated like an empty field: the shown number stays.
    change([&] {
        if (const auto typed = parseQuantity(text)) {
            m_number = *typed;
        }
        // The text is rewritten from the number, so "abc" turns back to the number shown and that
        // number is sent again.
        request();
    });
    Q_EMIT quantityRequested(m_number);
}

void CartStepper::revealControls()
{
    change([&] { m_showControls = true; });
}

void CartStepper::beginFirst()
{
    // Shows the stepper with 1 before any answer; m_confirmed stays put so firstFailed can go back
    // to it.
    change([&] {
        m_showControls = true;
        m_number = 1;
        m_quantityText = QStringLiteral("1");
    });
}

void CartStepper::firstAccepted()
{
    change([&] {
        m_number = 1;
        m_confirmed = 1;
        m_quantityText = QStringLiteral("1");
        m_showControls = true;
        m_updating = false;
    });
}

void CartStepper::firstFailed()
{
    change([&] {
        m_number = m_confirmed;
        m_quantityText = QString::number(m_confirmed);
        m_showControls = false;
        m_updating = false;
    });
}

void CartStepper::requestSent()
{
    change([&] { m_showControls = true; });
}

void CartStepper::requestEnded(bool accepted)
{
    change([&] {
        m_updating = false;
        // A refused answer restores the last confirmed number and its text.
        if (accepted) {
            m_confirmed = m_number;
        } else {
            m_number = m_confirmed;
            m_quantityText = QString::number(m_confirmed);
        }
        // An accepted removal closes the stepper, so the part becomes Add or NoPart depending on
        // showCart.
        if (accepted && m_number == 0) {
            m_showControls = false;
        }
    });
}
