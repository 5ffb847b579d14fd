/*
 * Parses the typed charge amount, accepting Western, Persian and Arabic-Indic digits, and checks
 * it against the shop's minimum.
 */
#include "screens/profile/wallet_amount.h"

std::optional<qint64> wholeAmount(const QString &text)
{
    // More digits than this would not fit; no shop charges that much.
    if (text.isEmpty() || text.size() > 18) {
        return std::nullopt;
    }
    qint64 value = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        int digit = -1;
        if (u >= u'0' && u <= u'9') {
            digit = u - u'0';
        } else if (u >= 0x06F0 && u <= 0x06F9) { // Persian
            digit = u - 0x06F0;
        } else if (u >= 0x0660 && u <= 0x0669) { // Arabic-Indic
            digit = u - 0x0660;
        }
        if (digit < 0) {
            return std::nullopt;
        }
        // At most 18 digits keeps the value below the qint64 limit, so this never overflows; "۱۲۳"
        // builds 1, then 12, then 123.
        value = value * 10 + digit;
    }
    return value;
}

bool amountAccepted(const QString &text, qint64 minimum)
{
    const auto amount = wholeAmount(text);
    // With minimum 0 the text "0" is refused and "1" accepted; with minimum 500, "499" is refused
    // and "500" accepted.
    return amount && *amount >= std::max<qint64>(minimum, 1);
}
