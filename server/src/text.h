#pragma once
// Small text helpers: form decoding, UTF-8 checks, digits, prices and dates as the shop shows them.

#include <cstdint>
#include <ctime>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace shop {

enum class Lang { Fa, En };

[[nodiscard]] bool valid_utf8(std::string_view s);
// Percent-decoding; nullopt for a broken escape. '+' becomes a blank in form bodies.
[[nodiscard]] std::optional<std::string> url_decode(std::string_view s, bool plusIsSpace);

// application/x-www-form-urlencoded body. The first value of a repeated name wins.
// nullopt when an escape is broken or a name or value is not UTF-8.
[[nodiscard]] std::optional<std::map<std::string, std::string>> parse_form(std::string_view body);

// Persian and Arabic-Indic digits to ASCII.
[[nodiscard]] std::string ascii_digits(std::string_view s);
// Folded form used for searching: ASCII lower case, one Persian spelling of yeh and kaf, single blanks.
[[nodiscard]] std::string search_fold(std::string_view s);
[[nodiscard]] std::string trim(std::string_view s);
// True when s holds only characters a person types (no control characters but line breaks and tabs).
[[nodiscard]] bool plain_text(std::string_view s);
[[nodiscard]] std::size_t utf8_length(std::string_view s);
// True when an HTML reader would take part of s for a tag, comment or declaration: '<' followed by a
// letter, '/', '!' or '?'. "a < b" and "<3" stay plain text.
[[nodiscard]] bool has_markup(std::string_view s);
// True when s carries what looks like a web address, in any letter case.
[[nodiscard]] bool has_link(std::string_view s);
// Digits only (after ascii_digits), optionally with thousands commas; nullopt otherwise or on overflow.
[[nodiscard]] std::optional<std::int64_t> parse_amount(std::string_view s);
[[nodiscard]] std::optional<std::int64_t> parse_int(std::string_view s);

[[nodiscard]] std::string format_price(std::int64_t amount);
[[nodiscard]] std::string format_date(std::time_t t, Lang lang);
[[nodiscard]] std::string format_datetime(std::time_t t, Lang lang);

struct JalaliDate {
    int year, month, day;
};
[[nodiscard]] JalaliDate to_jalali(int gy, int gm, int gd);

[[nodiscard]] std::string html_escape(std::string_view s);
// Escapes LIKE wildcards so a search text is matched literally (ESCAPE '\').
[[nodiscard]] std::string like_escape(std::string_view s);

} // namespace shop
