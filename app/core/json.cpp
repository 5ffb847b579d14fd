/*
 * Converts between nlohmann ordered JSON, text and QVariant, and parses response bodies after a
 * depth pre-scan. at() and text() turn any missing or mistyped member into null or empty text
 * instead of throwing, so callers can chain lookups without checks. toVariant and fromVariant
 * recurse over containers, which is why parse refuses over-deep input before building it.
 */
#include "core/json.h"

#include <QVariantList>
#include <QVariantMap>

namespace json {

const Json &at(const Json &j, std::string_view key)
{
    // Every miss returns this one static null by reference, so the result is always a valid
    // reference.
    static const Json null;
    if (!j.is_object()) {
        return null;
    }
    const auto it = j.find(key);
    return it == j.end() ? null : *it;
}

QString text(const Json &j)
{
    switch (j.type()) {
    case Json::value_t::string:
        return QString::fromStdString(j.get_ref<const std::string &>());
    case Json::value_t::number_integer:
        return QString::number(j.get<qint64>());
    case Json::value_t::number_unsigned:
        return QString::number(j.get<quint64>());
    case Json::value_t::number_float:
        // dump() prints the number in JSON form, e.g. 1.5 as "1.5".
        return QString::fromStdString(j.dump());
    case Json::value_t::boolean:
        return j.get<bool>() ? QStringLiteral("true") : QStringLiteral("false");
    default:
        return {};
    }
}

QString text(const Json &j, std::string_view key)
{
    return text(at(j, key));
}

bool truthy(const Json &j)
{
    switch (j.type()) {
    case Json::value_t::boolean:
        return j.get<bool>();
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
        // Every numeric kind is compared as a double, so 0, 0u and 0.0 are all false.
        return j.get<double>() != 0.0;
    case Json::value_t::string: {
        const auto &s = j.get_ref<const std::string &>();
        // Only the exact texts "0" and "false" are false; "False" or " 0" count as true.
        return !s.empty() && s != "0" && s != "false";
    }
    default:
        return false;
    }
}

QVariant toVariant(const Json &j)
{
    switch (j.type()) {
    case Json::value_t::null:
    case Json::value_t::discarded:
        return {};
    case Json::value_t::boolean:
        return j.get<bool>();
    case Json::value_t::number_integer:
        return QVariant::fromValue(j.get<qint64>());
    case Json::value_t::number_unsigned:
        return QVariant::fromValue(j.get<quint64>());
    case Json::value_t::number_float:
        return j.get<double>();
    case Json::value_t::string:
        return QString::fromStdString(j.get_ref<const std::string &>());
    case Json::value_t::binary:
        return {};
    case Json::value_t::array: {
        QVariantList list;
        list.reserve(qsizetype(j.size()));
        for (const auto &e : j) {
            list.append(toVariant(e));
        }
        return list;
    }
    case Json::value_t::object: {
        // A map handed to QML for lookup by key; order-sensitive lists are built in C++.
        QVariantMap map;
        for (auto it = j.begin(); it != j.end(); ++it) {
            // QVariantMap sorts by key, so the arrival order kept by ordered_json is lost here.
            map.insert(QString::fromStdString(it.key()), toVariant(it.value()));
        }
        return map;
    }
    }
    return {};
}

Json fromVariant(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        return nullptr;
    case QMetaType::Bool:
        return v.toBool();
    case QMetaType::Int:
    case QMetaType::LongLong:
        return v.toLongLong();
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return v.toULongLong();
    case QMetaType::Double:
    case QMetaType::Float:
        return v.toDouble();
    case QMetaType::QVariantList:
    // A QStringList goes through toList(), and each entry becomes a JSON string.
    case QMetaType::QStringList: {
        Json arr = Json::array();
        for (const auto &e : v.toList()) {
            arr.push_back(fromVariant(e));
        }
        return arr;
    }
    case QMetaType::QVariantMap: {
        Json obj = Json::object();
        const auto map = v.toMap();
        for (auto it = map.begin(); it != map.end(); ++it) {
            obj[it.key().toStdString()] = fromVariant(it.value());
        }
        return obj;
    }
    default:
        // Other list-like types become arrays unless they also convert to text, in which case the
        // text wins; everything else is stored as its text.
        if (v.canConvert<QVariantList>() && !v.canConvert<QString>()) {
            return fromVariant(QVariant(v.toList()));
        }
        return v.toString().toStdString();
    }
}

namespace {
// Deeper than any answer a shop sends. A deeper one is refused before it is built, so that no
// recursive walk over it (into variants, into text) can run out of stack.
constexpr int kMaxDepth = 64;

// Counts bracket nesting outside string literals and skips escaped characters, so a "[" inside a
// value never counts. Unbalanced closers just lower the count, and the real parser judges
// validity.
bool tooDeep(const QByteArray &bytes)
{
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : bytes) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With kMaxDepth at 64, a body that opens 65 nested arrays or objects is refused here.
            if (++depth > kMaxDepth) {
                return true;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}
} // namespace

std::optional<Json> parse(const QByteArray &bytes)
{
    if (tooDeep(bytes)) {
        return std::nullopt;
    }
    // With exceptions off, malformed input yields a discarded value instead of throwing, and that
    // value is mapped to nullopt below.
    Json j = Json::parse(bytes.begin(), bytes.end(), nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded()) {
        return std::nullopt;
    }
    return j;
}

} // namespace json
