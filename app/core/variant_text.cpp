/*
 * Turns a QVariant into display text, writing whole doubles without a fraction.
 */
#include "core/variant_text.h"

#include <cmath>

QString variantText(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        return {};
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = value.toDouble();
        // Whole values under 9e15 print through qint64, so 25.0 gives "25"; others keep 15
        // significant digits, so 2.5 gives "2.5".
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9.0e15) {
            return QString::number(qint64(d));
        }
        return QString::number(d, 'g', 15);
    }
    case QMetaType::QVariantList:
    case QMetaType::QVariantMap:
        return {};
    default:
        return value.toString();
    }
}
