/*
 * Checks and reshapes text that arrives from forms and app fields, and formats numbers and dates
 * for display. parse_form splits a body on '&' and '=', decodes each part with url_decode and
 * checks it with valid_utf8. parse_int and parse_amount first pass input through ascii_digits and
 * trim, so Persian or Arabic-Indic digits count, and search_fold builds on ascii_digits as well.
 * format_date picks a Jalali or Gregorian form by language through to_jalali. The functions keep
 * no state between calls; only the date ones depend on the process's local time zone.
 */
#include "text.h"

#include <cctype>
#include <limits>

namespace shop {

// Walks s one encoded character at a time. The lead byte fixes the length (two, three or four
// bytes) and its payload bits, and each continuation byte must be 10xxxxxx and adds six bits. Lead
// bytes 80..BF and F8..FF fail at once. Example: C0 80 decodes to 0 with length 2, which is
// overlong, so the result is false. ED A0 80 decodes to D800, a surrogate, so it is false too. An
// empty view is valid.
bool valid_utf8(std::string_view s)
{
    size_t i = 0;
    const size_t n = s.size();
    while (i < n) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        int len = 0;
        std::uint32_t cp = 0;
        if ((c & 0xE0) == 0xC0) {
            len = 2;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            len = 3;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            len = 4;
            cp = c & 0x07;
        } else {
            return false;
        }
        // A sequence cut off by the end of s fails rather than reading past it.
        if (i + static_cast<size_t>(len) > n)
            return false;
        for (int k = 1; k < len; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((cc & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
        if ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000) || cp > 0x10FFFF
            || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += static_cast<size_t>(len);
    }
    return true;
}

namespace {
// Gives the value of one hex digit in either case, or -1 so url_decode can reject the escape.
int hex_value(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
} // namespace

// A '%' needs two hex digits after it, so "%4" at the end or "%G1" gives nullopt. Decoded bytes
// are not checked here: "%FF" yields a lone byte that is not UTF-8, and parse_form checks for that
// afterwards. With plusIsSpace false a '+' stays a '+'.
std::optional<std::string> url_decode(std::string_view s, bool plusIsSpace)
{
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '%') {
            // i + 2 must still lie inside s. For "a%41" (size 4) at i = 1 that is 3 < 4, so the
            // escape is read.
            if (i + 2 >= s.size())
                return std::nullopt;
            const int hi = hex_value(s[i + 1]);
            const int lo = hex_value(s[i + 2]);
            if (hi < 0 || lo < 0)
                return std::nullopt;
            out.push_back(static_cast<char>(hi * 16 + lo));
            // Skips the two digits; the loop's ++i then moves past the escape.
            i += 2;
        } else if (c == '+' && plusIsSpace) {
            out.push_back(' ');
        } else {
            out.push_back(c);
        }
    }
    return out;
}

// Splits on '&' before decoding, so an encoded "%26" stays inside a value. Empty pieces
// ("a=1&&b=2" or a trailing '&') are skipped. A piece without '=' becomes a name with an empty
// value. Any bad piece fails the whole body, and an empty body gives an empty map.
std::optional<std::map<std::string, std::string>> parse_form(std::string_view body)
{
    std::map<std::string, std::string> out;
    size_t pos = 0;
    // Using <= lets the last piece be read once: that is the piece after the final '&', or the
    // whole body when there is none. After it pos is size + 1 and the loop ends.
    while (pos <= body.size()) {
        size_t end = body.find('&', pos);
        if (end == std::string_view::npos)
            end = body.size();
        const std::string_view pair = body.substr(pos, end - pos);
        if (!pair.empty()) {
            const size_t eq = pair.find('=');
            auto name = url_decode(pair.substr(0, eq), true);
            auto value = url_decode(eq == std::string_view::npos ? std::string_view() : pair.substr(eq + 1), true);
            if (!name || !value || !valid_utf8(*name) || !valid_utf8(*value))
                return std::nullopt;
            out.emplace(std::move(*name), std::move(*value));
        }
        pos = end + 1;
    }
    return out;
}

// Copies every byte except the two-byte Persian and Arabic-Indic digit sequences, which each
// become one ASCII digit. Example: DB B1 DB B2 ("۱۲") gives "12". Other bytes pass unchanged,
// whether they are valid UTF-8 or not.
std::string ascii_digits(std::string_view s)
{
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        const auto c0 = static_cast<unsigned char>(s[i]);
        // Only DB or D9 with a byte after it can start a digit; a lone DB at the end is copied.
        if (i + 1 < s.size() && (c0 == 0xDB || c0 == 0xD9)) {
            const auto c1 = static_cast<unsigned char>(s[i + 1]);
            // U+06F0..U+06F9 is DB B0..DB B9; U+0660..U+0669 is D9 A0..D9 A9
            if (c0 == 0xDB && c1 >= 0xB0 && c1 <= 0xB9) {
                out.push_back(static_cast<char>('0' + (c1 - 0xB0)));
                ++i;
                continue;
            }
            if (c0 == 0xD9 && c1 >= 0xA0 && c1 <= 0xA9) {
                out.push_back(static_cast<char>('0' + (c1 - 0xA0)));
                ++i;
                continue;
            }
        }
        out.push_back(static_cast<char>(c0));
    }
    return out;
}

// Digits are folded first. Then one pass rewrites yeh and kaf, turns runs of blanks into one space
// and lowercases ASCII letters; other bytes are copied. Example: " Ali", a zero-width non-joiner,
// " Reza " becomes "ali reza". The leading blank is dropped, the non-joiner and the space after it
// make one space, and the trailing blank is removed at the end.
std::string search_fold(std::string_view input)
{
    const std::string s = ascii_digits(input);
    std::string out;
    out.reserve(s.size());
    bool blank = true; // drops leading blanks and runs of blanks
    for (size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        // Arabic yeh (D9 8A) and alef maksura (D9 89) become Persian yeh (DB 8C); Arabic kaf (D9 83) Persian kaf (DA A9).
        if (c == 0xD9 && i + 1 < s.size()) {
            const auto d = static_cast<unsigned char>(s[i + 1]);
            if (d == 0x8A || d == 0x89) {
                out += "\xDB\x8C";
                ++i;
                // A replaced letter counts as text, so the next blank becomes a separator.
                blank = false;
                continue;
            }
            if (d == 0x83) {
                out += "\xDA\xA9";
                ++i;
                blank = false;
                continue;
            }
        }
        // The zero-width non-joiner (E2 80 8C) counts as a blank.
        const bool zwnj = c == 0xE2 && i + 2 < s.size() && static_cast<unsigned char>(s[i + 1]) == 0x80
            && static_cast<unsigned char>(s[i + 2]) == 0x8C;
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || zwnj) {
            if (zwnj)
                i += 2;
            if (!blank)
                out.push_back(' ');
            blank = true;
            continue;
        }
        blank = false;
        // std::tolower sees only ASCII bytes, so multibyte characters reach the output unchanged.
        out.push_back(c < 0x80 ? static_cast<char>(std::tolower(c)) : static_cast<char>(c));
    }
    // Collapsing blanks leaves at most one trailing space; this removes it.
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

// Strips only space, tab, LF and CR from both ends; other Unicode spaces stay. An all-blank input
// gives an empty string.
std::string trim(std::string_view s)
{
    size_t b = 0;
    size_t e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\n' || s[b] == '\r'))
        ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\n' || s[e - 1] == '\r'))
        --e;
    return std::string(s.substr(b, e - b));
}

// Rejects bytes 00..1F other than tab, LF and CR, and rejects DEL (7F). The rest must then be
// valid UTF-8.
bool plain_text(std::string_view s)
{
    for (const char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if ((c < 0x20 && c != '\n' && c != '\r' && c != '\t') || c == 0x7F)
            return false;
    }
    return valid_utf8(s);
}

// Counts the bytes that are not continuation bytes (10xxxxxx). For valid UTF-8 this is the number
// of code points: "سلام" is 8 bytes and gives 4. It does not check validity itself.
std::size_t utf8_length(std::string_view s)
{
    std::size_t n = 0;
    for (const char ch : s)
        if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80)
            ++n;
    return n;
}

// Looks only at the byte right after each '<'. A '<' as the last byte cannot start a tag and is
// never tested.
bool has_markup(std::string_view s)
{
    for (size_t i = 0; i + 1 < s.size(); ++i) {
        if (s[i] != '<')
            continue;
        const auto c = static_cast<unsigned char>(s[i + 1]);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '/' || c == '!' || c == '?')
            return true;
    }
    return false;
}

bool has_link(std::string_view s)
{
    std::string lower(s);
    for (char &c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower.find("http") != std::string::npos || lower.find("www.") != std::string::npos
        || lower.find("://") != std::string::npos;
}

// Folds digits and trims first, so " ۴۲ " gives 42. At most 18 characters are accepted; 18 digits
// stay below 10^18, which fits in int64, so v * 10 cannot overflow. A leading '-' is allowed. '+',
// commas, a lone "-" and any other character give nullopt.
std::optional<std::int64_t> parse_int(std::string_view input)
{
    const std::string s = trim(ascii_digits(input));
    if (s.empty() || s.size() > 18)
        return std::nullopt;
    size_t i = 0;
    bool negative = false;
    if (s[0] == '-') {
        negative = true;
        i = 1;
        if (s.size() == 1)
            return std::nullopt;
    }
    std::int64_t v = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9')
            return std::nullopt;
        v = v * 10 + (s[i] - '0');
    }
    return negative ? -v : v;
}

// Drops every comma wherever it sits, then requires only digits. Example: "۱۲,۰۰۰" becomes
// "12,000", then "12000", and parse_int gives 12000. A minus sign, inner blanks or more than 15
// digits give nullopt; the 15-digit cap keeps the call within parse_int's own limit.
std::optional<std::int64_t> parse_amount(std::string_view input)
{
    std::string digits;
    for (const char c : trim(ascii_digits(input))) {
        if (c == ',')
            continue;
        if (c < '0' || c > '9')
            return std::nullopt;
        digits.push_back(c);
    }
    if (digits.empty() || digits.size() > 15)
        return std::nullopt;
    return parse_int(digits);
}

// Groups digits in threes from the right by walking them backwards and reversing at the end.
// Example: 1234567 reversed is "7654321". A comma goes in before every third digit, giving
// "765,432,1", which reversed is "1,234,567". -1500 gives "-1,500".
std::string format_price(std::int64_t amount)
{
    const bool negative = amount < 0;
    std::string digits = std::to_string(negative ? -amount : amount);
    std::string out;
    int count = 0;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (count && count % 3 == 0)
            out.push_back(',');
        out.push_back(*it);
        ++count;
    }
    if (negative)
        out.push_back('-');
    return std::string(out.rbegin(), out.rend());
}

// Converts a Gregorian date to Jalali by counting days from a fixed start and peeling off whole
// cycles. First come 33-year groups of 12053 days, then four-year groups of 1461 days (4 × 365 +
// 1), then single years. The first six Jalali months have 31 days (6 × 31 = 186) and the rest 30.
// gm must be 1..12, or cumulative is read out of range. Example: 2024-03-20 gives 1094997 days. 90
// groups of 12053 leave 10227, which is exactly 7 × 1461, so the year is 1403 and 0 remaining days
// gives 1403/01/01.
JalaliDate to_jalali(int gy, int gm, int gd)
{
    static const int cumulative[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    // For dates after February the leap-day terms use gy + 1, so gy's own leap day is counted only
    // once it has passed.
    const long gy2 = gm > 2 ? gy + 1 : gy;
    long days = 355666 + 365L * gy + (gy2 + 3) / 4 - (gy2 + 99) / 100 + (gy2 + 399) / 400 + gd + cumulative[gm - 1];
    long jy = -1595 + 33 * (days / 12053);
    days %= 12053;
    jy += 4 * (days / 1461);
    days %= 1461;
    // Within a four-year group the first year holds 366 days (remainders 0..365) and later ones
    // 365, hence the -1 before dividing.
    if (days > 365) {
        jy += (days - 1) / 365;
        days = (days - 1) % 365;
    }
    int jm = 0;
    int jd = 0;
    if (days < 186) {
        jm = 1 + static_cast<int>(days / 31);
        jd = 1 + static_cast<int>(days % 31);
    } else {
        jm = 7 + static_cast<int>((days - 186) / 30);
        jd = 1 + static_cast<int>((days - 186) % 30);
    }
    return {static_cast<int>(jy), jm, jd};
}

namespace {
// Gives calendar fields in the local time zone; localtime_r fills this tm rather than shared
// storage.
std::tm local_tm(std::time_t t)
{
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}
// Pads one-digit values with a leading zero: 5 gives "05" and 12 gives "12".
std::string two(int v)
{
    std::string out = std::to_string(v);
    if (v < 10)
        out.insert(0, 1, '0');
    return out;
}
} // namespace

// Fa gives the Jalali date as year/month/day ("1403/01/01"); any other language gives the
// Gregorian "2024-03-20".
std::string format_date(std::time_t t, Lang lang)
{
    const std::tm tm = local_tm(t);
    if (lang == Lang::Fa) {
        const auto j = to_jalali(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
        return std::to_string(j.year) + "/" + two(j.month) + "/" + two(j.day);
    }
    return std::to_string(tm.tm_year + 1900) + "-" + two(tm.tm_mon + 1) + "-" + two(tm.tm_mday);
}

std::string format_datetime(std::time_t t, Lang lang)
{
    const std::tm tm = local_tm(t);
    // Converts t twice, here and inside format_date; both give the same fields for the same t.
    return format_date(t, lang) + " " + two(tm.tm_hour) + ":" + two(tm.tm_min);
}

// Replaces the five characters with entities; every other byte, UTF-8 included, passes unchanged.
// The 16 extra bytes of room cover a few entities before the string has to grow.
std::string html_escape(std::string_view s)
{
    std::string out;
    out.reserve(s.size() + 16);
    for (const char c : s) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out.push_back(c);
        }
    }
    return out;
}

// Puts a backslash before %, _ and the backslash itself: "50%_off" becomes "50\%\_off".
std::string like_escape(std::string_view s)
{
    std::string out;
    for (const char c : s) {
        if (c == '%' || c == '_' || c == '\\')
            out.push_back('\\');
        out.push_back(c);
    }
    return out;
}

} // namespace shop
