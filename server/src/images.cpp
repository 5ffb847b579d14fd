/*
 * Builds SVG pictures on demand from a request path: product, category, post and blog-category
 * images, a fixed set of interface images, and stored user avatars. render_image matches the path
 * against three patterns. Item paths read a glyph name and colour from the database and pass them
 * to tile, which layers a gradient background, a translucent circle and the recoloured glyph.
 * Interface paths take every tile parameter from the table in ui_image. Avatar paths return the
 * stored bytes and MIME type, but only for the user's current avatar version. Nothing is cached:
 * the lookup tables are static and built once, while every picture is composed anew on each call.
 */
#include "images.h"

#include "text.h"

#include <cstdio>
#include <map>
#include <regex>

namespace shop {

namespace {

// Default glyph colours shared by many entries of the interface image table in ui_image.
constexpr const char *kMain = "#0F766E";
constexpr const char *kAccent = "#F59E0B";

// Reads the two hex digits starting at index at as one colour channel from 0 to 255; for example,
// hex2("#0F766E", 1) reads "0F" and gives 15.
int hex2(const std::string &s, size_t at) { return std::stoi(s.substr(at, 2), nullptr, 16); }

// Mixes a #RRGGBB colour with white; f = 0 keeps it, f = 1 gives white.
std::string tint(const std::string &hex, double f)
{
    // Any value not in the exact #RRGGBB form is returned untouched, so short forms or colour
    // names reach the SVG as given.
    if (hex.size() != 7 || hex[0] != '#')
        return hex;
    char out[8];
    // Each channel moves the fraction f of its distance towards 255, and the cast truncates. For
    // tint("#0F766E", 0.85): 15 becomes 15 + 240 * 0.85 = 219 (DB), 118 becomes 234 (EA) and 110
    // becomes 233 (E9), giving #DBEAE9.
    const auto mix = [f](int c) { return static_cast<int>(c + (255 - c) * f); };
    // For f between 0 and 1 every channel stays within 0 to 255, so each %02X writes exactly two
    // digits and the result fits in the 8-byte buffer.
    std::snprintf(out, sizeof out, "#%02X%02X%02X", mix(hex2(hex, 1)), mix(hex2(hex, 3)), mix(hex2(hex, 5)));
    return out;
}

// Mixes a #RRGGBB colour with black by scaling each channel by 1 - f; f = 0 keeps the colour and f
// = 1 gives black.
std::string shade(const std::string &hex, double f)
{
    if (hex.size() != 7 || hex[0] != '#')
        return hex;
    char out[8];
    // For shade("#0F766E", 0.35), as used in glyph: 15 * 0.65 = 9.75 truncates to 09, 118 becomes
    // 76 (4C) and 110 becomes 71 (47), giving #094C47.
    const auto mix = [f](int c) { return static_cast<int>(c * (1 - f)); };
    std::snprintf(out, sizeof out, "#%02X%02X%02X", mix(hex2(hex, 1)), mix(hex2(hex, 3)), mix(hex2(hex, 5)));
    return out;
}

// Our own simple drawings on a 400 by 400 canvas; "C" stands for the main colour, "D" for a darker one.
const std::map<std::string, std::string> &glyphs()
{
    // Static local, so the map is built on the first call only and every later call reuses it.
    // Keys are the glyph names stored in the database and used by the interface table. A
    // placeholder is recognised only when it is the whole quoted attribute value "C" or "D".
    // Literal colours such as "#FFFFFF" stay fixed whatever colour is asked for.
    static const std::map<std::string, std::string> g = {
        {"shirt", R"G(<path d="M140 90 L200 110 L260 90 L330 140 L300 190 L270 170 L270 320 L130 320 L130 170 L100 190 L70 140 Z" fill="C"/><path d="M175 100 L200 140 L225 100" fill="none" stroke="D" stroke-width="8"/>)G"},
        {"tshirt", R"G(<path d="M145 95 Q200 125 255 95 L330 135 L305 185 L270 165 L270 320 L130 320 L130 165 L95 185 L70 135 Z" fill="C"/><circle cx="200" cy="200" r="22" fill="D"/>)G"},
        {"jacket", R"G(<path d="M140 90 L200 110 L260 90 L330 140 L310 330 L90 330 L70 140 Z" fill="C"/><line x1="200" y1="110" x2="200" y2="330" stroke="D" stroke-width="8"/><rect x="140" y="220" width="35" height="8" fill="D"/><rect x="225" y="220" width="35" height="8" fill="D"/>)G"},
        {"trousers", R"G(<path d="M130 80 L270 80 L290 330 L215 330 L200 170 L185 330 L110 330 Z" fill="C"/><rect x="130" y="80" width="140" height="22" fill="D"/>)G"},
        {"dress", R"G(<path d="M170 80 L230 80 L240 150 L310 330 L90 330 L160 150 Z" fill="C"/><rect x="160" y="145" width="80" height="14" fill="D"/>)G"},
        {"scarf", R"G(<path d="M90 150 Q200 90 310 150 L310 200 Q200 140 90 200 Z" fill="C"/><path d="M230 180 L260 320 L210 320 L200 190 Z" fill="D"/>)G"},
        {"bag", R"G(<path d="M150 150 Q150 80 200 80 Q250 80 250 150" fill="none" stroke="D" stroke-width="14"/><rect x="100" y="140" width="200" height="180" rx="24" fill="C"/><rect x="180" y="190" width="40" height="24" rx="6" fill="D"/>)G"},
        {"shoe", R"G(<path d="M70 250 L90 160 L170 170 Q220 230 320 235 Q340 240 335 285 L70 285 Z" fill="C"/><rect x="70" y="285" width="265" height="22" rx="8" fill="D"/>)G"},
        {"sneaker", R"G(<path d="M70 250 L90 150 L160 160 Q200 220 320 230 Q345 240 335 280 L70 280 Z" fill="C"/><rect x="70" y="280" width="265" height="26" rx="10" fill="#FFFFFF" stroke="D" stroke-width="6"/><line x1="130" y1="180" x2="170" y2="200" stroke="#FFFFFF" stroke-width="8"/><line x1="145" y1="205" x2="185" y2="220" stroke="#FFFFFF" stroke-width="8"/>)G"},
        {"phone", R"G(<rect x="130" y="60" width="140" height="280" rx="26" fill="D"/><rect x="142" y="85" width="116" height="220" rx="8" fill="C"/><circle cx="200" cy="322" r="8" fill="#FFFFFF"/>)G"},
        {"headphones", R"G(<path d="M110 230 Q110 100 200 100 Q290 100 290 230" fill="none" stroke="D" stroke-width="18"/><rect x="85" y="210" width="55" height="100" rx="20" fill="C"/><rect x="260" y="210" width="55" height="100" rx="20" fill="C"/>)G"},
        {"earbuds", R"G(<circle cx="150" cy="170" r="45" fill="C"/><rect x="135" y="200" width="28" height="110" rx="12" fill="D"/><circle cx="260" cy="170" r="45" fill="C"/><rect x="245" y="200" width="28" height="110" rx="12" fill="D"/>)G"},
        {"speaker", R"G(<rect x="120" y="70" width="160" height="260" rx="30" fill="C"/><circle cx="200" cy="250" r="52" fill="D"/><circle cx="200" cy="140" r="28" fill="D"/>)G"},
        {"cable", R"G(<path d="M90 300 Q90 150 200 200 Q310 250 310 110" fill="none" stroke="D" stroke-width="16"/><rect x="285" y="60" width="50" height="60" rx="10" fill="C"/><rect x="65" y="290" width="50" height="60" rx="10" fill="C"/>)G"},
        {"battery", R"G(<rect x="110" y="110" width="180" height="240" rx="24" fill="C"/><rect x="165" y="80" width="70" height="34" rx="8" fill="D"/><path d="M215 150 L160 240 L205 240 L185 310 L245 210 L200 210 Z" fill="#FFFFFF"/>)G"},
        {"case", R"G(<rect x="125" y="60" width="150" height="280" rx="32" fill="none" stroke="C" stroke-width="22"/><rect x="150" y="85" width="50" height="70" rx="14" fill="D"/>)G"},
        {"plug", R"G(<rect x="130" y="130" width="140" height="150" rx="24" fill="C"/><rect x="160" y="70" width="18" height="70" fill="D"/><rect x="222" y="70" width="18" height="70" fill="D"/><rect x="185" y="280" width="30" height="70" fill="D"/>)G"},
        {"pot", R"G(<rect x="90" y="160" width="220" height="150" rx="30" fill="C"/><rect x="70" y="150" width="260" height="26" rx="12" fill="D"/><rect x="175" y="110" width="50" height="40" rx="10" fill="D"/>)G"},
        {"pan", R"G(<ellipse cx="170" cy="220" rx="110" ry="70" fill="C"/><ellipse cx="170" cy="210" rx="85" ry="48" fill="D"/><rect x="270" y="200" width="110" height="24" rx="12" fill="D"/>)G"},
        {"knife", R"G(<path d="M110 300 L290 90 Q320 120 250 240 L170 300 Z" fill="C"/><rect x="80" y="290" width="110" height="34" rx="14" fill="D" transform="rotate(-40 135 307)"/>)G"},
        {"kettle", R"G(<path d="M120 320 L140 160 L260 160 L280 320 Z" fill="C"/><path d="M140 170 Q200 60 260 170" fill="none" stroke="D" stroke-width="16"/><path d="M280 220 L340 170" stroke="D" stroke-width="16"/>)G"},
        {"lamp", R"G(<path d="M130 190 L160 80 L240 80 L270 190 Z" fill="C"/><rect x="190" y="190" width="20" height="110" fill="D"/><rect x="140" y="300" width="120" height="26" rx="10" fill="D"/>)G"},
        {"vase", R"G(<path d="M170 80 L230 80 L225 130 Q300 190 250 320 L150 320 Q100 190 175 130 Z" fill="C"/><path d="M200 80 Q190 40 160 30 M200 80 Q215 35 250 30" fill="none" stroke="D" stroke-width="8"/>)G"},
        {"clock", R"G(<circle cx="200" cy="200" r="130" fill="C"/><circle cx="200" cy="200" r="105" fill="#FFFFFF"/><line x1="200" y1="200" x2="200" y2="125" stroke="D" stroke-width="12"/><line x1="200" y1="200" x2="255" y2="225" stroke="D" stroke-width="10"/>)G"},
        {"book", R"G(<rect x="110" y="70" width="190" height="260" rx="12" fill="C"/><rect x="110" y="70" width="28" height="260" fill="D"/><rect x="165" y="120" width="100" height="14" fill="#FFFFFF"/><rect x="165" y="150" width="70" height="10" fill="#FFFFFF"/>)G"},
        {"notebook", R"G(<rect x="115" y="70" width="180" height="260" rx="16" fill="C"/><line x1="150" y1="70" x2="150" y2="330" stroke="D" stroke-width="8"/><rect x="280" y="180" width="26" height="60" rx="8" fill="D"/>)G"},
        {"pen", R"G(<rect x="185" y="70" width="30" height="220" rx="10" fill="C"/><path d="M185 290 L215 290 L200 340 Z" fill="D"/><rect x="213" y="90" width="10" height="80" fill="D"/>)G"},
        {"gift", R"G(<rect x="100" y="170" width="200" height="150" rx="10" fill="C"/><rect x="90" y="140" width="220" height="40" rx="8" fill="D"/><rect x="188" y="140" width="24" height="180" fill="#FFFFFF"/><path d="M200 140 Q150 80 140 120 Q140 140 200 140 Q250 80 260 120 Q260 140 200 140" fill="none" stroke="D" stroke-width="10"/>)G"},
        {"jar", R"G(<rect x="120" y="150" width="160" height="160" rx="28" fill="C"/><rect x="130" y="110" width="140" height="44" rx="10" fill="D"/>)G"},
        {"bottle", R"G(<rect x="140" y="140" width="120" height="190" rx="26" fill="C"/><rect x="175" y="80" width="50" height="66" rx="8" fill="D"/><rect x="160" y="200" width="80" height="60" rx="8" fill="#FFFFFF" opacity="0.7"/>)G"},
        {"perfume", R"G(<rect x="120" y="170" width="160" height="160" rx="40" fill="C"/><rect x="180" y="120" width="40" height="52" fill="D"/><rect x="160" y="90" width="80" height="34" rx="10" fill="D"/>)G"},
        {"ball", R"G(<circle cx="200" cy="200" r="130" fill="C"/><path d="M200 140 L245 172 L228 225 L172 225 L155 172 Z" fill="D"/><path d="M200 70 L200 140 M245 172 L320 150 M228 225 L270 300 M172 225 L130 300 M155 172 L80 150" stroke="D" stroke-width="8"/>)G"},
        {"backpack", R"G(<rect x="110" y="100" width="180" height="230" rx="40" fill="C"/><path d="M160 100 Q160 60 200 60 Q240 60 240 100" fill="none" stroke="D" stroke-width="14"/><rect x="140" y="220" width="120" height="80" rx="16" fill="D"/>)G"},
        {"flask", R"G(<rect x="145" y="110" width="110" height="220" rx="36" fill="C"/><rect x="170" y="70" width="60" height="46" rx="10" fill="D"/><rect x="145" y="180" width="110" height="20" fill="D"/>)G"},
        {"mat", R"G(<rect x="80" y="230" width="240" height="60" rx="14" fill="C"/><circle cx="300" cy="200" r="62" fill="C"/><circle cx="300" cy="200" r="40" fill="D"/>)G"},
        {"wallet", R"G(<rect x="80" y="120" width="240" height="170" rx="24" fill="C"/><rect x="230" y="170" width="100" height="70" rx="16" fill="D"/><circle cx="265" cy="205" r="12" fill="#FFFFFF"/>)G"},
        {"star", R"G(<path d="M200 60 L240 160 L345 165 L262 232 L292 335 L200 275 L108 335 L138 232 L55 165 L160 160 Z" fill="C"/>)G"},
        {"leaf", R"G(<path d="M100 300 Q100 100 320 80 Q310 300 100 300 Z" fill="C"/><path d="M100 300 L260 140" stroke="D" stroke-width="10"/>)G"},
        {"box", R"G(<rect x="100" y="120" width="200" height="180" rx="12" fill="C"/><path d="M100 160 L300 160" stroke="D" stroke-width="10"/>)G"},
        {"cart", R"G(<path d="M60 90 L110 90 L150 250 L300 250 L330 140 L125 140" fill="none" stroke="C" stroke-width="18" stroke-linejoin="round"/><circle cx="165" cy="300" r="22" fill="D"/><circle cx="285" cy="300" r="22" fill="D"/>)G"},
        {"lock", R"G(<rect x="110" y="180" width="180" height="150" rx="20" fill="C"/><path d="M145 180 L145 135 Q145 80 200 80 Q255 80 255 135 L255 180" fill="none" stroke="D" stroke-width="22"/><circle cx="200" cy="250" r="20" fill="#FFFFFF"/>)G"},
        {"percent", R"G(<circle cx="140" cy="140" r="40" fill="C"/><circle cx="260" cy="260" r="40" fill="C"/><line x1="280" y1="100" x2="120" y2="300" stroke="D" stroke-width="24" stroke-linecap="round"/>)G"},
        {"bolt", R"G(<path d="M230 50 L110 220 L190 220 L160 350 L290 170 L210 170 Z" fill="C"/>)G"},
        {"chat", R"G(<path d="M80 90 L320 90 Q340 90 340 110 L340 250 Q340 270 320 270 L170 270 L110 330 L120 270 L80 270 Q60 270 60 250 L60 110 Q60 90 80 90 Z" fill="C"/><circle cx="140" cy="180" r="16" fill="#FFFFFF"/><circle cx="200" cy="180" r="16" fill="#FFFFFF"/><circle cx="260" cy="180" r="16" fill="#FFFFFF"/>)G"},
        {"question", R"G(<circle cx="200" cy="200" r="140" fill="C"/><path d="M150 160 Q150 100 200 100 Q255 100 255 155 Q255 190 210 205 L210 245" fill="none" stroke="#FFFFFF" stroke-width="24" stroke-linecap="round"/><circle cx="210" cy="290" r="16" fill="#FFFFFF"/>)G"},
        {"magnifier", R"G(<circle cx="175" cy="175" r="95" fill="none" stroke="C" stroke-width="30"/><line x1="245" y1="245" x2="330" y2="330" stroke="D" stroke-width="36" stroke-linecap="round"/>)G"},
        {"bank", R"G(<path d="M60 150 L200 70 L340 150 Z" fill="C"/><rect x="90" y="160" width="30" height="130" fill="D"/><rect x="160" y="160" width="30" height="130" fill="D"/><rect x="215" y="160" width="30" height="130" fill="D"/><rect x="280" y="160" width="30" height="130" fill="D"/><rect x="60" y="295" width="280" height="30" fill="C"/>)G"},
        {"tel", R"G(<path d="M120 80 L170 80 L190 150 L155 175 Q185 240 230 250 L255 215 L320 235 L320 290 Q320 320 290 320 Q110 310 90 110 Q90 80 120 80 Z" fill="C"/>)G"},
        {"check", R"G(<circle cx="200" cy="200" r="140" fill="C"/><path d="M130 205 L180 255 L275 150" fill="none" stroke="#FFFFFF" stroke-width="28" stroke-linecap="round" stroke-linejoin="round"/>)G"},
        {"cross", R"G(<circle cx="200" cy="200" r="140" fill="C"/><path d="M145 145 L255 255 M255 145 L145 255" stroke="#FFFFFF" stroke-width="28" stroke-linecap="round"/>)G"},
        {"gear", R"G(<circle cx="200" cy="200" r="110" fill="C"/><circle cx="200" cy="200" r="45" fill="#FFFFFF"/><rect x="185" y="60" width="30" height="50" fill="C"/><rect x="185" y="290" width="30" height="50" fill="C"/><rect x="60" y="185" width="50" height="30" fill="C"/><rect x="290" y="185" width="50" height="30" fill="C"/>)G"},
        {"list", R"G(<rect x="90" y="90" width="220" height="40" rx="10" fill="C"/><rect x="90" y="180" width="220" height="40" rx="10" fill="D"/><rect x="90" y="270" width="220" height="40" rx="10" fill="C"/>)G"},
        {"person", R"G(<circle cx="200" cy="150" r="70" fill="C"/><path d="M80 340 Q80 230 200 230 Q320 230 320 340 Z" fill="C"/>)G"},
        {"mail", R"G(<rect x="70" y="110" width="260" height="180" rx="18" fill="C"/><path d="M75 120 L200 215 L325 120" fill="none" stroke="#FFFFFF" stroke-width="14"/>)G"},
        {"camera", R"G(<rect x="70" y="120" width="260" height="190" rx="30" fill="C"/><circle cx="200" cy="215" r="62" fill="#FFFFFF"/><circle cx="200" cy="215" r="38" fill="D"/><circle cx="290" cy="155" r="14" fill="#FFFFFF"/>)G"},
        {"send", R"G(<path d="M60 200 L340 80 L260 330 L200 230 Z" fill="C"/><path d="M200 230 L340 80" stroke="D" stroke-width="10"/>)G"},
    };
    return g;
}

// Returns the drawing for name with "C" replaced by color and "D" replaced by a 35% darker shade
// of that colour. Unknown names fall back to the "box" drawing, so any stored glyph name still
// yields a picture.
std::string glyph(const std::string &name, const std::string &color)
{
    const auto &g = glyphs();
    const auto it = g.find(name);
    // Works on a copy, so the shared static table is never changed.
    std::string s = it == g.end() ? g.at("box") : it->second;
    const std::string dark = shade(color, 0.35);
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        // Matches only the three characters quote, C or D, quote. Letters elsewhere, such as path
        // commands or attribute names, are copied unchanged. The i + 2 < size test keeps s[i + 2]
        // inside the string.
        if (s[i] == '"' && i + 2 < s.size() && (s[i + 1] == 'C' || s[i + 1] == 'D') && s[i + 2] == '"') {
            out += '"';
            out += s[i + 1] == 'C' ? color : dark;
            out += '"';
            // Skips the letter and the closing quote; the loop's own ++i then moves past them.
            i += 2;
            continue;
        }
        out += s[i];
    }
    return out;
}

// A picture: a soft background, a decorative circle and one glyph, scaled into the frame.
std::string tile(int w, int h, const std::string &bg1, const std::string &bg2, const std::string &glyphName,
                 const std::string &color, double scale = 0.8, int variant = 0)
{
    // The glyph occupies a square of side size inside the frame. For example, a 900 by 400 tile at
    // scale 0.8 gives a square of 320.
    const double size = std::min(w, h) * scale;
    // Centres that square, and odd variants push it right by 8% of the width. For 900 by 400,
    // scale 0.8 and variant 1: gx = 290 + 72 = 362 and gy = 40.
    const double gx = (w - size) / 2 + (variant % 2 ? w * 0.08 : 0);
    const double gy = (h - size) / 2;
    char head[512];
    // snprintf writes at most 511 characters here, so bg1 and bg2 are expected to be short colour
    // values such as #RRGGBB. The gradient runs from the top-left corner (bg1) to the bottom-right
    // corner (bg2).
    std::snprintf(head, sizeof head,
                  "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" viewBox=\"0 0 %d %d\">"
                  "<defs><linearGradient id=\"g\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\"><stop offset=\"0\" stop-color=\"%s\"/>"
                  "<stop offset=\"1\" stop-color=\"%s\"/></linearGradient></defs><rect width=\"%d\" height=\"%d\" fill=\"url(#g)\"/>",
                  w, h, w, h, bg1.c_str(), bg2.c_str(), w, h);
    std::string svg = head;
    char deco[256];
    // The circle's position depends on the variant. It sits on the left when variant % 3 == 1,
    // otherwise on the right, and at the bottom for odd variants, otherwise at the top; its radius
    // is a quarter of the shorter side. Variant 0 puts it top right, 1 bottom left, 2 top right, 3
    // bottom right and 4 top left (integer division).
    std::snprintf(deco, sizeof deco, "<circle cx=\"%d\" cy=\"%d\" r=\"%d\" fill=\"#FFFFFF\" opacity=\"0.25\"/>",
                  variant % 3 == 1 ? w / 5 : w * 4 / 5, variant % 2 ? h * 4 / 5 : h / 5, std::min(w, h) / 4);
    svg += deco;
    char g[160];
    // Maps the glyph's 400 by 400 canvas onto the square; a 320 square gives scale(0.8000).
    std::snprintf(g, sizeof g, "<g transform=\"translate(%.1f %.1f) scale(%.4f)\">", gx, gy, size / 400.0);
    svg += g;
    svg += glyph(glyphName, color);
    svg += "</g></svg>";
    return svg;
}

// Runs sql with id bound to its single parameter. It returns the first two text columns of the
// first row, the glyph name and the colour, or nullopt when the query yields no row.
std::optional<std::pair<std::string, std::string>> glyph_and_color(Connection &db, const char *sql, std::int64_t id)
{
    auto st = db.query(sql, id);
    if (!st.step())
        return std::nullopt;
    return std::make_pair(st.text(0), st.text(1));
}

std::optional<std::string> ui_image(const std::string &name)
{
    // One row of tile arguments, in the order tile takes them.
    struct U {
        int w, h;
        const char *bg1, *bg2, *glyph, *color;
        double scale;
        int variant;
    };
    // Built on first use, then shared. Each name maps to fixed size, background, glyph, colour,
    // scale and variant, so an interface picture never depends on the database.
    static const std::map<std::string, U> images = {
        {"splash", {512, 512, "#0F766E", "#134E4A", "bag", "#F59E0B", 0.55, 0}},
        {"search", {96, 96, "#FFFFFF", "#FFFFFF", "percent", kMain, 0.8, 0}},
        {"drawer", {600, 300, "#0F766E", "#2A9D8F", "bag", "#F59E0B", 0.6, 1}},
        {"auth", {600, 360, "#E6F4F1", "#FFFFFF", "lock", kMain, 0.7, 0}},
        {"cart-empty", {400, 400, "#FFFFFF", "#F1F5F4", "cart", kMain, 0.7, 0}},
        {"slide-1", {900, 400, "#E76F51", "#F4A261", "shirt", "#FFFFFF", 0.8, 1}},
        {"slide-2", {900, 400, "#2A9D8F", "#264653", "phone", "#F59E0B", 0.8, 2}},
        {"slide-3", {900, 400, "#F59E0B", "#FCD34D", "question", kMain, 0.75, 1}},
        {"slide-4", {900, 400, "#6D597A", "#B56576", "chat", "#FFFFFF", 0.75, 2}},
        {"banner-wide", {900, 300, "#6D597A", "#355070", "backpack", "#F59E0B", 0.85, 1}},
        {"banner-left", {450, 300, "#00B4D8", "#0077B6", "mat", "#FFFFFF", 0.8, 0}},
        {"banner-right", {450, 300, "#F4A261", "#E76F51", "box", "#FFFFFF", 0.8, 1}},
        {"offers", {300, 400, "#0F766E", "#134E4A", "bolt", "#F59E0B", 0.7, 0}},
        {"menu-offers", {200, 200, "#FEF3C7", "#FDE68A", "percent", "#B45309", 0.75, 0}},
        {"menu-new", {200, 200, "#E0F2FE", "#BAE6FD", "star", "#0369A1", 0.75, 0}},
        {"menu-gift", {200, 200, "#FCE7F3", "#FBCFE8", "gift", "#BE185D", 0.75, 0}},
        {"menu-help", {200, 200, "#DCFCE7", "#BBF7D0", "question", "#15803D", 0.75, 0}},
        {"menu-chat", {200, 200, "#EDE9FE", "#DDD6FE", "chat", "#6D28D9", 0.75, 0}},
        {"social-instagram", {96, 96, "#F472B6", "#A855F7", "camera", "#FFFFFF", 0.7, 0}},
        {"social-telegram", {96, 96, "#38BDF8", "#0284C7", "send", "#FFFFFF", 0.7, 0}},
        {"social-mail", {96, 96, "#FBBF24", "#F59E0B", "mail", "#FFFFFF", 0.7, 0}},
        {"gateway-wallet", {128, 128, "#E6F4F1", "#E6F4F1", "wallet", kMain, 0.8, 0}},
        {"gateway-bank", {128, 128, "#FEF3C7", "#FEF3C7", "bank", "#B45309", 0.8, 0}},
        {"wallet", {128, 128, "#FFFFFF", "#FFFFFF", "wallet", kMain, 0.8, 0}},
        {"contact", {128, 128, "#FFFFFF", "#FFFFFF", "tel", kAccent, 0.8, 0}},
        {"order-processing", {160, 160, "#FFFFFF", "#FFFFFF", "gear", kAccent, 0.8, 0}},
        {"order-completed", {160, 160, "#FFFFFF", "#FFFFFF", "check", "#16A34A", 0.8, 0}},
        {"order-cancelled", {160, 160, "#FFFFFF", "#FFFFFF", "cross", "#DC2626", 0.8, 0}},
        {"order-all", {160, 160, "#FFFFFF", "#FFFFFF", "list", kMain, 0.8, 0}},
        {"avatar", {128, 128, "#CCE7E3", "#CCE7E3", "person", kMain, 0.8, 0}},
        {"app-icon", {256, 256, "#0F766E", "#134E4A", "bag", "#F59E0B", 0.65, 0}},
    };
    const auto it = images.find(name);
    // An unknown name gives nullopt, which render_image passes on as no image.
    if (it == images.end())
        return std::nullopt;
    const U &u = it->second;
    return tile(u.w, u.h, u.bg1, u.bg2, u.glyph, u.color, u.scale, u.variant);
}

} // namespace

// Returns nullopt when the path matches none of the three forms, or when the matching row or table
// entry is missing. Every generated picture is SVG; avatars keep their stored MIME type.
std::optional<Image> render_image(Connection &db, const std::string &path)
{
    // Item paths have a kind (p, c, b or bc), an id and an optional variant, for example
    // "c/12-3.svg" (category 12, variant 3) or "p/7.svg" (variant 0). At most 9 id digits and 2
    // variant digits keep stoll and stoi within range. The patterns are static, so each is
    // compiled only once.
    static const std::regex item(R"(^(p|c|b|bc)/([0-9]{1,9})(?:-([0-9]{1,2}))?\.svg$)");
    static const std::regex ui(R"(^ui/([a-z0-9-]{1,40})\.svg$)");
    // Avatar paths have a user id and an avatar version and no file extension, for example
    // "avatar/5/2".
    static const std::regex avatar(R"(^avatar/([0-9]{1,9})/([0-9]{1,9})$)");
    std::smatch m;
    if (std::regex_match(path, m, item)) {
        const std::string kind = m[1];
        const std::int64_t id = std::stoll(m[2]);
        // Gives a variant from 0 to 99 when the suffix is present, otherwise 0.
        const int variant = m[3].matched ? std::stoi(m[3]) : 0;
        // Picks the table by kind; "bc" is the only kind left for the last branch.
        const char *sql = kind == "p"    ? "SELECT glyph, color FROM products WHERE id = ?"
            : kind == "c"                ? "SELECT glyph, color FROM categories WHERE id = ?"
            : kind == "b"                ? "SELECT glyph, color FROM posts WHERE id = ?"
                                         : "SELECT glyph, color FROM blog_categories WHERE id = ?";
        const auto gc = glyph_and_color(db, sql, id);
        if (!gc)
            return std::nullopt;
        const auto &[g, color] = *gc;
        // A 600 by 600 square with a gradient between 85% and 95% tints of the stored colour, and
        // the glyph drawn in that colour. The path's variant shifts the glyph and moves the
        // circle.
        if (kind == "p") // product pictures: the product on a pale version of its own colour
            return Image{"image/svg+xml", tile(600, 600, tint(color, 0.85), tint(color, 0.95), g, color, 0.72, variant)};
        // Only categories with a variant above 0 get a 900 by 400 banner: a background from the
        // colour to its 40% tint, with a white glyph. A "-0" suffix falls through to the plain
        // square below.
        if (kind == "c" && variant > 0) // category gallery: wide banners
            return Image{"image/svg+xml", tile(900, 400, color, tint(color, 0.4), g, "#FFFFFF", 0.8, variant)};
        // Post pictures ignore any variant in the path and take id % 3 instead, so a post's layout
        // depends only on its id. For example, post 7 gives variant 1: glyph shifted right, circle
        // bottom left.
        if (kind == "b")
            return Image{"image/svg+xml", tile(800, 450, color, tint(color, 0.5), g, "#FFFFFF", 0.75, static_cast<int>(id % 3))};
        // Reached by categories without a variant and by every "bc" path: a white 300 by 300
        // square with the glyph in the stored colour.
        return Image{"image/svg+xml", tile(300, 300, "#FFFFFF", "#FFFFFF", g, color, 0.78, 0)};
    }
    if (std::regex_match(path, m, ui)) {
        auto svg = ui_image(m[1]);
        if (!svg)
            return std::nullopt;
        return Image{"image/svg+xml", std::move(*svg)};
    }
    if (std::regex_match(path, m, avatar)) {
        // The join requires the version in the path to equal the user's current avatar_version. A
        // path carrying any other version finds no row and yields nothing, even when an avatar is
        // stored for that user.
        auto st = db.query("SELECT a.mime, a.data FROM avatars a JOIN users u ON u.id = a.user_id "
                           "WHERE a.user_id = ? AND u.avatar_version = ?",
                           std::stoll(m[1]), std::stoll(m[2]));
        if (!st.step())
            return std::nullopt;
        // The stored MIME type and bytes are returned as they are, without any rendering.
        return Image{st.text(0), st.blob(1)};
    }
    return std::nullopt;
}

} // namespace shop
