#pragma once

#include <QString>
#include <QVariant>
#include <nlohmann/json.hpp>

// Server data keeps the key order it arrived in (several screens list a map in that order).
using Json = nlohmann::ordered_json;

namespace json {

// The member `key` of an object, or null when `j` is no object or lacks it. Never throws.
[[nodiscard]] const Json &at(const Json &j, std::string_view key);

// Text form of a scalar as the server would print it: strings as they are, integers in
// decimal, booleans as "true"/"false", null and containers as the empty text.
[[nodiscard]] QString text(const Json &j);
[[nodiscard]] QString text(const Json &j, std::string_view key);

// True for true, "true", non-zero numbers and non-empty texts other than "0"/"false".
[[nodiscard]] bool truthy(const Json &j);

[[nodiscard]] QVariant toVariant(const Json &j);
[[nodiscard]] Json fromVariant(const QVariant &v);

// Parses a whole body; nullopt when it is not JSON at all.
[[nodiscard]] std::optional<Json> parse(const QByteArray &bytes);

} // namespace json
