#include "models/variation_match.h"

QList<QStringList> generateCombinations(const QStringList &parts, int from)
{
    if (from < 0 || from >= parts.size()) {
        return {parts};
    }
    QStringList wildcard = parts;
    wildcard[from] = QStringLiteral("each");
    QList<QStringList> out = generateCombinations(wildcard, from + 1);
    out += generateCombinations(parts, from + 1);
    return out;
}

QString combinationKey(const QStringList &values)
{
    // The server builds its keys from the printed list "[a, b]"; doing the same keeps values
    // holding blanks, commas or brackets in step with it.
    QString key = values.join(QStringLiteral(", "));
    key.remove(QLatin1Char(' '));
    key.remove(QLatin1Char('['));
    key.remove(QLatin1Char(']'));
    key.replace(QLatin1Char(','), QLatin1Char('_'));
    return key;
}

namespace {
const Json *entry(const Json &child, const QString &key)
{
    if (!child.is_object()) {
        return nullptr;
    }
    const auto it = child.find(key.toStdString());
    return it == child.end() ? nullptr : &*it;
}

Json asVariation(const Json *found)
{
    return found->is_object() ? *found : Json::object();
}
} // namespace

std::optional<Json> matchVariation(const Json &child, const AttributeChoice &choice)
{
    QStringList values;
    for (const auto &value : choice) {
        if (!value) {
            return std::nullopt;
        }
        values << *value;
    }
    if (values.isEmpty()) {
        return std::nullopt;
    }
    const QString key = combinationKey(values);
    std::optional<Json> match;
    if (const Json *found = entry(child, key)) {
        match = asVariation(found);
    }
    for (const QStringList &combination : generateCombinations(key.split(QLatin1Char('_')))) {
        if (const Json *found = entry(child, combination.join(QLatin1Char('_')))) {
            match = asVariation(found);
        }
    }
    return match;
}
