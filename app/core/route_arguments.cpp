/*
 * Checks a screen push's arguments against the route table and turns accepted ones into that
 * screen's initial properties. refusal looks up the route, demands every required key, then
 * rejects any unknown key or any value that holds refuses for its kind. properties copies each
 * present, non-null argument under its property name. Both start from route(), so a number outside
 * the enum is refused or gives no properties.
 */
#include "core/route_arguments.h"
#include "core/variant_text.h"

#include <QJSValue>

namespace routes {
namespace {

using enum Kind;

// Null fits every kind; an Id takes a text or any of these numeric types, so 42 and "42" both
// pass.
bool holds(Kind kind, const QVariant &value)
{
    if (value.isNull()) {
        return true;
    }
    switch (kind) {
    case Id:
        switch (value.typeId()) {
        case QMetaType::QString:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Double:
            return true;
        default:
            return false;
        }
    case Text:
        return value.typeId() == QMetaType::QString;
    case Flag:
        return value.typeId() == QMetaType::Bool;
    case Map:
        // A JavaScript value from QML counts as an object only if it is not an array.
        if (value.metaType() == QMetaType::fromType<QJSValue>()) {
            const auto js = value.value<QJSValue>();
            return js.isObject() && !js.isArray();
        }
        // A value type read from the shop's answer (a ticket) is an object with named fields too.
        return value.typeId() == QMetaType::QVariantMap || value.typeId() == QMetaType::QVariantHash
            || value.metaType().flags().testFlag(QMetaType::IsGadget);
    case Any:
        return true;
    case Object:
        return value.metaType().flags().testFlag(QMetaType::PointerToQObject);
    }
    return false;
}

const char *kindName(Kind kind)
{
    switch (kind) {
    case Id:
        return "a number or a text";
    case Text:
        return "a text";
    case Flag:
        return "true or false";
    case Map:
        return "an object";
    case Object:
        return "a QObject";
    case Any:
        break;
    }
    return "anything";
}

// A linear scan, enough for argument lists of at most three entries.
const Argument *argument(const Route &r, QStringView key)
{
    for (const Argument &a : r.arguments) {
        if (key == QLatin1String(a.key)) {
            return &a;
        }
    }
    return nullptr;
}

} // namespace

QString refusal(Screen screen, const QVariantMap &args)
{
    const Route *r = route(screen);
    if (!r) {
        return QStringLiteral("no such screen");
    }
    for (const Argument &a : r->arguments) {
        // Required keys are checked before unknown ones, so a push carrying "idd" instead of "id"
        // is refused for the missing "id".
        if (a.need == Need::Required && !args.contains(QLatin1String(a.key))) {
            return QStringLiteral("no \"%1\"").arg(QLatin1String(a.key));
        }
    }
    for (auto it = args.constBegin(); it != args.constEnd(); ++it) {
        // A misspelt key would otherwise leave its property empty without a word.
        const Argument *a = argument(*r, it.key());
        if (!a) {
            return QStringLiteral("no argument \"%1\"").arg(it.key());
        }
        if (!holds(a->kind, *it)) {
            // For example an "id" holding a bool gives "\"id\" as bool, not a number or a text".
            return QStringLiteral("\"%1\" as %2, not %3")
                .arg(it.key(), QLatin1String(it->metaType().name()), QLatin1String(kindName(a->kind)));
        }
    }
    return {};
}

QVariantMap properties(Screen screen, const QVariantMap &args)
{
    QVariantMap properties;
    const Route *r = route(screen);
    if (!r) {
        return properties;
    }
    for (const Argument &a : r->arguments) {
        // value() gives a null QVariant for an absent key, so absent and null arguments are both
        // left out.
        const QVariant value = args.value(QLatin1String(a.key));
        if (!value.isNull()) {
            // Only ids are turned into text, since an id's property is a string; every other kind
            // passes through as it came.
            properties.insert(QLatin1String(a.property), a.kind == Id ? variantText(value) : value);
        }
    }
    return properties;
}

} // namespace routes
