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
    if (!child.is_object()) {
        return std::nullopt;
    }
    const QStringList parts = combinationKey(values).split(QLatin1Char('_'));
    // The fit that the last of generateCombinations(parts) would find, without spelling out
    // its 2^n keys (a value full of underscores makes n large): each key the server sent is
    // walked position by position, and a specific value at the earliest differing position
    // outweighs "each" there.
    const Json *best = nullptr;
    std::vector<bool> bestRank;
    std::vector<bool> rank;
    for (auto it = child.begin(); it != child.end(); ++it) {
        const QStringList keyParts = QString::fromStdString(it.key()).split(QLatin1Char('_'));
        if (keyParts.size() != parts.size()) {
            continue;
        }
        rank.clear();
        bool fits = true;
        for (qsizetype i = 0; i < parts.size() && fits; ++i) {
            if (keyParts[i] == parts[i]) {
                rank.push_back(true);
            } else if (keyParts[i] == QLatin1String("each")) {
                rank.push_back(false);
            } else {
                fits = false;
            }
        }
        if (fits && (!best || rank > bestRank)) {
            best = &it.value();
            bestRank = rank;
        }
    }
    return best ? std::optional<Json>(asVariation(best)) : std::nullopt;
}
