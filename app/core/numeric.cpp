/*
 * Tells whether a price text is a number once its commas are dropped, and adds thousands commas to
 * the whole part of a bare number while giving any other text back unchanged.
 */
#include "core/numeric.h"

bool isNumeric(const QString &text)
{
    bool ok = false;
    QString(text).remove(QLatin1Char(',')).trimmed().toDouble(&ok);
    return ok;
}

QString groupedPrice(const QString &text)
{
    const QString trimmed = text.trimmed();
    const qsizetype point = trimmed.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? trimmed : trimmed.left(point);
    const qsizetype digitsFrom = whole.startsWith(QLatin1Char('-')) ? 1 : 0;
    // Three digits or fewer after an optional minus need no comma, so "-999" comes back as it was.
    if (whole.size() <= digitsFrom + 3) {
        return text;
    }
    // A comma already present fails this check, so "1,234" comes back unchanged.
    for (qsizetype i = digitsFrom; i < whole.size(); ++i) {
        if (whole[i] < QLatin1Char('0') || whole[i] > QLatin1Char('9')) {
            return text;
        }
    }
    if (point >= 0 && !isNumeric(trimmed)) {
        return text;
    }
    QString grouped = whole;
    // Commas go in from the right every three digits and never before the first digit: "-1234567"
    // gets one at 5, then one at 2, giving "-1,234,567".
    for (qsizetype at = whole.size() - 3; at > digitsFrom; at -= 3) {
        grouped.insert(at, QLatin1Char(','));
    }
    return grouped + (point < 0 ? QString() : trimmed.mid(point));
}
