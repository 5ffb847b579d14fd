/*
 * Fills an empty shop database with one consistent set of demo data, in Persian or English
 * according to the chosen language. seed() opens one transaction and calls the section seeders in
 * order: catalog, then users and orders, reviews, blog, pages and checkout settings. Later
 * sections read or refer to rows made by earlier ones. Orders look up product prices, reviews list
 * the product ids, and replies point at the staff and demo users. All rows share one Seeder, which
 * carries the connection, the options and a single timestamp that every date is measured from. If
 * any step throws, the whole batch is rolled back.
 */
#include "seed.h"

#include "crypto.h"
#include "text.h"

#include <nlohmann/json.hpp>

#include <ctime>
#include <string>
#include <tuple>
#include <vector>

namespace shop {

namespace {

using Json = nlohmann::ordered_json;
// Seconds in one day; every relative date below is now plus or minus a whole number of these.
constexpr std::int64_t kDay = 86400;

// State shared by all section seeders; it is built once in seed() and passed by reference, so
// every row sees the same connection, options and clock.
struct Seeder {
    Connection &db;
    const Options &opt;
    // Read once when the Seeder is built, so "3 days ago" in one table lines up exactly with "3
    // days ago" in another, for example a ticket and its replies.
    std::time_t now = std::time(nullptr);
    bool fa() const { return opt.lang == Lang::Fa; }
    // Returns one of the two literals unchanged and copies nothing. Both texts are always given,
    // so switching language never needs a lookup table.
    const char *t(const char *faText, const char *enText) const { return fa() ? faText : enText; }
};

// ---------- catalog ----------

struct Cat {
    int id;
    int parent;
    const char *fa;
    const char *en;
    const char *glyph;
    const char *color;
    // grid and gallery are copied as they stand into the is_grid and gallery_count columns.
    bool grid;
    int gallery;
};

// Rows are inserted in this order and their position column is the array index. Each parent
// (parent 0, stored as NULL) comes before its children. Department ids are multiples of ten and
// child ids share the tens digit, which add_product relies on when it computes cat / 10 * 10.
const Cat kCats[] = {
    {10, 0, "مد و پوشاک", "Fashion", "shirt", "#E76F51", true, 3},
    {11, 10, "پوشاک مردانه", "Men's clothing", "shirt", "#E76F51", true, 0},
    {12, 10, "پوشاک زنانه", "Women's clothing", "dress", "#D1495B", true, 0},
    {13, 10, "کفش", "Shoes", "shoe", "#C05746", true, 0},
    {20, 0, "کالای دیجیتال", "Electronics", "phone", "#2A9D8F", false, 3},
    {21, 20, "گوشی موبایل", "Mobile phones", "phone", "#2A9D8F", true, 0},
    {22, 20, "هدفون و اسپیکر", "Headphones & speakers", "headphones", "#1D7874", false, 0},
    {23, 20, "لوازم جانبی", "Accessories", "cable", "#457B9D", false, 0},
    {30, 0, "خانه و آشپزخانه", "Home & kitchen", "pot", "#E9C46A", false, 0},
    {31, 30, "ظروف آشپزخانه", "Cookware", "pot", "#E9C46A", false, 0},
    {32, 30, "دکوراسیون", "Decor", "lamp", "#B5838D", true, 0},
    {40, 0, "کتاب و لوازم تحریر", "Books & stationery", "book", "#264653", false, 0},
    {41, 40, "کتاب", "Books", "book", "#264653", false, 0},
    {42, 40, "لوازم تحریر", "Stationery", "pen", "#3D5A80", false, 0},
    {50, 0, "زیبایی و سلامت", "Beauty & health", "bottle", "#F4A261", true, 0},
    {60, 0, "ورزش و سفر", "Sport & travel", "ball", "#6D597A", false, 0},
};

// offer: 0 none, >0 an offer ending in that many days that renews weekly, -1 an offer that has ended,
// -2 a sale price without an end date. stock: -1 not counted.
struct Prod {
    int cat;
    const char *fa;
    const char *en;
    std::int64_t price; // 0: price on request
    // 0 means no sale price and is stored as NULL; a non-zero sale combined with offer -2 is a
    // sale with no end time.
    std::int64_t sale;
    int offer;
    // A count of 0 also marks the product out of stock, even when out is false.
    int stock;
    // Forces stock_status to outofstock whatever the stock count says.
    bool out;
    // Copied to sold_individually.
    bool soldIndividually;
    const char *glyph;
    const char *color;
    // Stored in the sales column as given; it is not derived from the seeded orders.
    int sales;
    const char *weight; // non-empty: features sent as a map with weight and dimensions
};

// 41 entries, given ids 101 to 141 in array order. Orders, favourites, tickets and reviews below
// refer to these by number (114, 118, 129, 132, 135), so inserting or reordering entries changes
// which product those rows point at.
const Prod kProducts[] = {
    {11, "پیراهن کتان آبی نیلو", "Nilo blue linen shirt", 890000, 690000, 3, 12, false, false, "shirt", "#3A86FF", 140, "250 g"},
    {11, "شلوار جین راسته کاوه", "Kaveh straight jeans", 1450000, 0, 0, 7, false, false, "trousers", "#1D3557", 95, ""},
    {11, "کاپشن سبک پاییزه مه", "Meh light autumn jacket", 2300000, 1950000, -2, -1, false, false, "jacket", "#6C757D", 60, "800 g"},
    {11, "سویشرت کلاه‌دار آرش", "Arash hoodie", 1180000, 0, 0, 0, true, false, "jacket", "#8D99AE", 210, ""},
    {12, "مانتو کتان یاس", "Yas linen overcoat", 1650000, 1320000, 2, 8, false, false, "dress", "#B5838D", 120, ""},
    {12, "شال نخی طرح‌دار نسیم", "Nasim patterned cotton scarf", 320000, 0, 0, 30, false, false, "scarf", "#FFB4A2", 300, ""},
    {12, "دامن پلیسه ترانه", "Taraneh pleated skirt", 980000, 0, 0, -1, false, false, "dress", "#6D597A", 45, ""},
    {12, "کیف دوشی چرم سپیده", "Sepideh leather shoulder bag", 2750000, 0, 0, 3, false, false, "bag", "#9C6644", 75, "650 g"},
    {13, "کفش کالج چرم بهمن", "Bahman leather loafers", 2100000, 0, 0, 5, false, false, "shoe", "#7F5539", 66, ""},
    {13, "صندل راحتی دریا", "Darya comfort sandals", 640000, 520000, 5, 14, false, false, "shoe", "#48CAE4", 88, ""},
    {21, "گوشی ستاره A1", "Setareh A1 phone", 7900000, 0, 0, 4, false, false, "phone", "#14213D", 150, "182 g"},
    {21, "گوشی ساده پیام", "Payam feature phone", 1150000, 990000, 1, 20, false, false, "phone", "#495057", 70, ""},
    {21, "گوشی تاشو ستاره F", "Setareh F foldable phone", 0, 0, 0, -1, false, false, "phone", "#5A189A", 5, ""},
    {22, "هدفون بی‌سیم نوا", "Nava wireless headphones", 3200000, 2590000, 4, 9, false, false, "headphones", "#2A9D8F", 260, "240 g"},
    {22, "هندزفری بلوتوث زمزمه", "Zemzemeh Bluetooth earbuds", 1490000, 0, 0, -1, false, false, "earbuds", "#F8F9FA", 330, ""},
    {22, "اسپیکر قابل حمل طنین", "Tanin portable speaker", 2150000, 0, 0, 0, true, false, "speaker", "#E63946", 90, ""},
    {22, "هدست گیمینگ تندر", "Tondar gaming headset", 2680000, 0, 0, 6, false, false, "headphones", "#D00000", 110, ""},
    {23, "کابل شارژ USB-C پیوند", "Peyvand USB-C cable", 190000, 0, 0, 100, false, false, "cable", "#212529", 500, ""},
    {23, "پاوربانک ۱۰۰۰۰ نیرو", "Niroo 10000 mAh power bank", 890000, 750000, 2, 25, false, false, "battery", "#0077B6", 240, "210 g"},
    {23, "قاب سیلیکونی پوشش", "Pooshesh silicone case", 150000, 120000, -1, 40, false, false, "case", "#FF006E", 180, ""},
    {23, "شارژر دیواری سریع برق", "Bargh fast wall charger", 420000, 0, 0, 35, false, false, "plug", "#F1FAEE", 160, ""},
    {31, "قابلمه چدنی مادربزرگ", "Grandma cast-iron pot", 1890000, 0, 0, 6, false, false, "pot", "#343A40", 40, "4.2 kg"},
    {31, "ماهیتابه سرامیکی آفتاب", "Aftab ceramic pan", 960000, 790000, 6, 11, false, false, "pan", "#FB8500", 130, ""},
    {31, "ست چاقوی آشپزخانه تیز", "Tiz kitchen knife set", 1240000, 0, 0, 5, false, false, "knife", "#ADB5BD", 58, ""},
    {31, "کتری استیل صبح", "Sobh steel kettle", 730000, 0, 0, -1, false, false, "kettle", "#CED4DA", 77, ""},
    {32, "آباژور رومیزی مهتاب", "Mahtab table lamp", 1350000, 0, 0, 9, false, false, "lamp", "#FFD166", 49, "1.1 kg"},
    {32, "گلدان سرامیکی باغ", "Bagh ceramic vase", 480000, 390000, -2, 13, false, false, "vase", "#06D6A0", 64, ""},
    {32, "ساعت دیواری لحظه", "Lahzeh wall clock", 860000, 0, 0, -1, false, false, "clock", "#118AB2", 38, ""},
    {41, "کتاب سفر به شهر بادها", "Journey to the City of Winds", 245000, 0, 0, 50, false, false, "book", "#264653", 190, ""},
    {41, "کتاب آشپزی سفره ایرانی", "The Persian Table cookbook", 390000, 0, 0, 18, false, false, "book", "#BC6C25", 85, ""},
    {41, "رمان خانه‌ای کنار دریا", "A House by the Sea (novel)", 210000, 170000, 3, 22, false, false, "book", "#219EBC", 140, ""},
    {42, "دفتر یادداشت جلد چرمی یادگار", "Yadegar leather notebook", 280000, 0, 0, 40, false, false, "notebook", "#6F4518", 120, ""},
    {42, "خودکار فلزی قلم‌زن", "Ghalamzan metal pen", 160000, 0, 0, -1, false, false, "pen", "#003049", 220, ""},
    {42, "کارت هدیه ۵۰۰ هزار تومانی", "500,000 Toman gift card", 500000, 0, 0, -1, false, true, "gift", "#EF476F", 65, ""},
    {50, "کرم مرطوب‌کننده گلبرگ", "Golbarg moisturiser", 340000, 0, 0, 27, false, false, "jar", "#FFAFCC", 175, ""},
    {50, "شامپو گیاهی رویش", "Rooyesh herbal shampoo", 210000, 180000, 2, 33, false, false, "bottle", "#90BE6D", 205, ""},
    {50, "عطر شب‌بو", "Shabboo eau de parfum", 1780000, 0, 0, 6, false, false, "perfume", "#7209B7", 98, ""},
    {60, "توپ فوتبال گل", "Gol football", 590000, 0, 0, 15, false, false, "ball", "#F8F9FA", 112, ""},
    {60, "کوله‌پشتی کوهنوردی قله", "Gholleh hiking backpack", 1690000, 1390000, 4, 10, false, false, "backpack", "#606C38", 73, "1.4 kg"},
    {60, "قمقمه استیل چشمه", "Cheshmeh steel bottle", 290000, 0, 0, -1, false, false, "flask", "#00B4D8", 160, ""},
    {60, "مت یوگا آرام", "Aram yoga mat", 450000, 0, 0, 12, false, false, "mat", "#8338EC", 84, ""},
};

// Used both for attribute options of variable products and for the cities of a province: a stored
// value plus two display labels.
struct Opt {
    const char *value;
    const char *fa;
    const char *en;
};
struct Attr {
    const char *slug;
    const char *fa;
    const char *en;
    std::vector<Opt> options;
};
// One variation row. Its fields mean the same as in Prod, except that price is always written as
// given, with no NULL for 0. combo is stored verbatim in the combo column.
struct Var {
    const char *combo;
    std::int64_t price;
    std::int64_t sale;
    int offer;
    int stock;
    bool out;
};
// A variable product: attrs become the JSON attributes column, defaults the JSON defaults column,
// and vars become hidden child rows.
struct Variable {
    int cat;
    const char *fa;
    const char *en;
    const char *glyph;
    const char *color;
    int sales;
    std::vector<Attr> attrs;
    std::vector<const char *> defaults; // empty: nothing preselected
    std::vector<Var> vars;
};

// A function-local static is built on first use and then reused. seed_catalog walks it twice and
// matches variations to parents by index, so both walks see the same order.
const std::vector<Variable> &variables()
{
    static const std::vector<Variable> v = {
        {11, "تی‌شرت نخی روزمره", "Roozmareh cotton T-shirt", "tshirt", "#E63946", 400,
         {{"pa_color", "رنگ", "Colour", {{"red", "قرمز", "Red"}, {"blue", "آبی", "Blue"}, {"black", "مشکی", "Black"}}},
          {"pa_size", "سایز", "Size", {{"s", "کوچک (S)", "Small (S)"}, {"m", "متوسط (M)", "Medium (M)"}, {"l", "بزرگ (L)", "Large (L)"}}}},
         {"red", "m"},
         {{"red_each", 390000, 350000, 3, 20, false},
          {"blue_each", 390000, 0, 0, 15, false},
          {"black_m", 420000, 0, 0, 6, false},
          {"black_l", 420000, 0, 0, 0, true}}},
        {13, "کفش ورزشی پیمان", "Peyman running shoes", "sneaker", "#4361EE", 230,
         {{"pa_color", "رنگ", "Colour", {{"white", "سفید", "White"}, {"gray", "طوسی", "Grey"}}},
          {"pa_size", "سایز", "Size", {{"40", "۴۰", "40"}, {"41", "۴۱", "41"}, {"42", "۴۲", "42"}, {"43", "۴۳", "43"}}}},
         {},
         {{"each_40", 2450000, 0, 0, 4, false},
          {"each_41", 2450000, 0, 0, 7, false},
          {"each_42", 2450000, 0, 0, 2, false},
          {"white_43", 2600000, 0, 0, 3, false}}},
        {21, "گوشی هوشمند ستاره S2", "Setareh S2 smartphone", "phone", "#0B132B", 310,
         {{"pa_storage", "حافظه", "Storage", {{"128gb", "۱۲۸ گیگابایت", "128 GB"}, {"256gb", "۲۵۶ گیگابایت", "256 GB"}}}},
         {"128gb"},
         {{"128gb", 14900000, 13900000, 3, 5, false}, {"256gb", 17500000, 0, 0, 0, true}}},
    };
    return v;
}

// Features by department: label pairs and a few values to pick from by product.
Json features_for(const Seeder &s, int cat, int index)
{
    struct F {
        const char *fa;
        const char *en;
        std::vector<std::pair<const char *, const char *>> values;
    };
    std::vector<F> f;
    // Maps a category to its department: 11 → 10, 22 → 20, 31 → 30, 41 → 40. Ids outside those
    // ranges (50, 60) pass through, so 50 gets its own case and 60 falls to the default.
    const int top = cat >= 20 && cat < 30 ? 20 : cat >= 30 && cat < 40 ? 30 : cat >= 40 && cat < 50 ? 40 : cat >= 10 && cat < 20 ? 10 : cat;
    switch (top) {
    case 10:
        f = {{"جنس", "Material", {{"کتان", "Linen"}, {"نخ پنبه", "Cotton"}, {"جین", "Denim"}, {"چرم طبیعی", "Leather"}}},
             {"کشور سازنده", "Made in", {{"ایران", "Iran"}}},
             {"شیوه شستشو", "Care", {{"شستشو با آب ۳۰ درجه", "Wash at 30 °C"}, {"خشک‌شویی", "Dry clean"}}}};
        break;
    case 20:
        f = {{"اتصال", "Connection", {{"بلوتوث ۵٫۳", "Bluetooth 5.3"}, {"USB-C", "USB-C"}, {"بی‌سیم و باسیم", "Wireless and wired"}}},
             {"باتری", "Battery", {{"۵۰۰۰ میلی‌آمپر ساعت", "5000 mAh"}, {"تا ۳۰ ساعت پخش", "Up to 30 hours"}, {"ندارد", "None"}}},
             {"رنگ", "Colour", {{"مشکی", "Black"}, {"سفید", "White"}, {"سرمه‌ای", "Navy"}}}};
        break;
    case 30:
        f = {{"جنس", "Material", {{"چدن", "Cast iron"}, {"سرامیک", "Ceramic"}, {"فولاد ضدزنگ", "Stainless steel"}}},
             {"مناسب برای", "Good for", {{"اجاق گاز و القایی", "Gas and induction hobs"}, {"دکور پذیرایی", "Living rooms"}}}};
        break;
    case 40:
        f = {{"تعداد صفحه", "Pages", {{"۲۴۰", "240"}, {"۳۱۲", "312"}, {"۱۹۶", "196"}}},
             {"ناشر", "Publisher", {{"نشر کاغذ سبز", "Green Paper Press"}, {"نشر ماه‌نو", "New Moon Books"}}}};
        break;
    case 50:
        f = {{"حجم", "Volume", {{"۵۰ میلی‌لیتر", "50 ml"}, {"۲۵۰ میلی‌لیتر", "250 ml"}}},
             {"مناسب برای", "Suits", {{"همه نوع پوست", "All skin types"}, {"موی خشک", "Dry hair"}}}};
        break;
    default:
        f = {{"جنس", "Material", {{"نایلون مقاوم", "Tough nylon"}, {"فولاد ضدزنگ", "Stainless steel"}, {"لاستیک طبیعی", "Natural rubber"}}},
             {"کاربرد", "Use", {{"کوه و طبیعت", "Hiking"}, {"باشگاه", "Gym"}}}};
    }
    // Builds an array of {label, value} objects, one per feature, in the table's order.
    Json out = Json::array();
    for (size_t k = 0; k < f.size(); ++k) {
        const auto &vals = f[k].values;
        // Rotates through the choices by product index and feature position. For index 2 in
        // department 10: Material has 4 choices, (2+0)%4 = 2 picks Denim; Made in has 1 choice;
        // Care has 2, (2+2)%2 = 0 picks the 30 °C wash.
        const auto &v = vals[static_cast<size_t>(index + static_cast<int>(k)) % vals.size()];
        out.push_back({{"label", s.t(f[k].fa, f[k].en)}, {"value", s.t(v.first, v.second)}});
    }
    return out;
}

// Builds the product body from the title, two fixed paragraphs and a two-column table of the given
// features. The title and every feature label and value go through html_escape; the fixed
// sentences are literals.
std::string product_html(const Seeder &s, const std::string &title, int cat, const Json &features)
{
    std::string html = "<p>";
    html += html_escape(title);
    html += s.t(" با دقت در کارگاه‌های همکار اوروانتا ساخته شده و پیش از ارسال یک بار دیگر بررسی می‌شود. "
                "بسته‌بندی آن ساده، سبک و قابل بازیافت است.",
                " is made with care by Orvanta's partner workshops and checked once more before it ships. "
                "Its packaging is plain, light and recyclable.");
    html += "</p><p>";
    // Department 20 (ids 20–29) gets a compatibility sentence; every other department gets the
    // seven-day return sentence.
    html += cat >= 20 && cat < 30
        ? s.t("برای استفاده روزانه طراحی شده و با بیشتر گوشی‌ها و رایانه‌ها سازگار است.",
              "It is built for every day and works with most phones and computers.")
        : s.t("در صورت هر گونه ایراد، تا هفت روز می‌توانید آن را بازگردانید.",
              "If anything is wrong with it you can send it back within seven days.");
    html += "</p><table><tr><th>";
    html += s.t("ویژگی", "Feature");
    html += "</th><th>";
    html += s.t("مقدار", "Value");
    html += "</th></tr>";
    // Each element must hold string label and value members, as features_for produces;
    // get<std::string>() throws otherwise.
    for (const auto &f : features) {
        html += "<tr><td>" + html_escape(f["label"].get<std::string>()) + "</td><td>"
            + html_escape(f["value"].get<std::string>()) + "</td></tr>";
    }
    html += "</table>";
    return html;
}

std::int64_t add_node(Seeder &s, std::int64_t id, const char *kind)
{
    // Products, posts and pages all register their id here with a kind before their own row is
    // written. Their ranges (101+, 201+, 301+ and the seeded constants) keep them apart in this
    // one table.
    s.db.run("INSERT INTO nodes(id, kind) VALUES(?, ?)", id, kind);
    return id;
}

void seed_catalog(Seeder &s)
{
    // Position follows the order of kCats, so a category list sorted by position shows the table
    // order.
    int pos = 0;
    for (const auto &c : kCats) {
        s.db.run("INSERT INTO categories(id, parent_id, name, glyph, color, position, is_grid, gallery_count) "
                 "VALUES(?, ?, ?, ?, ?, ?, ?, ?)",
                 c.id, c.parent ? std::optional<std::int64_t>(c.parent) : std::nullopt, s.t(c.fa, c.en), c.glyph, c.color,
                 pos++, c.grid, c.gallery);
    }

    // Three vendor names, picked by index % 3 in each language, so neighbouring products get
    // different vendors.
    const char *vendorFa[] = {"فروشگاه اوروانتا", "کارگاه نقش‌آفرین", "بازرگانی آوا"};
    const char *vendorEn[] = {"Orvanta store", "Naghsh workshop", "Ava trading"};
    // Simple products take ids from 101 upward, and the variable parents continue from where they
    // stop.
    std::int64_t id = 101;
    // Counts every product passed to add_product, simple and variable alike. It drives the feature
    // rotation, vendor, gallery count, guarantee and creation date, and add_product advances it by
    // one after each insert.
    int index = 0;
    // Turns an offer code into the offer_end and offer_cycle columns. A positive code gives an end
    // time that many days ahead with a 7-day cycle. -1 gives an end one day in the past with cycle
    // 0. 0 and -2 give no end time.
    auto offer_end = [&](int offer, int i) -> std::pair<std::optional<std::int64_t>, std::int64_t> {
        if (offer > 0)
            return {s.now + offer * kDay - (i % 7) * 3600 - 1800, 7 * kDay};
        if (offer == -1)
            return {s.now - kDay, 0};
        return {std::nullopt, 0};
    };
    auto add_product = [&](std::int64_t pid, int cat, const char *faTitle, const char *enTitle, const char *kind,
                           const char *glyph, const char *color, int sales, const std::string &weight, bool sold) {
        const std::string title = s.t(faTitle, enTitle);
        // The same features go into the JSON features column and into the HTML table, so both
        // always agree.
        const Json feats = features_for(s, cat, index);
        // Department of the category: 11 → 10, 50 → 50. A product whose category is a subcategory
        // is also filed under its department below.
        const int top = cat / 10 * 10;
        const bool electronic = top == 20;
        // The search text folds both language titles together, so either spelling finds the
        // product whichever language was seeded. Dimensions are only filled when a weight is
        // given. Creation dates step back one day per index, so newer ids look newer.
        s.db.run("INSERT INTO products(id, kind, title, search_text, content, glyph, color, gallery_count, vendor, "
                 "guarantee, weight, dimensions, features, sales, created_at, sold_individually) "
                 "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                 pid, kind, title, search_fold(std::string(faTitle) + " " + enTitle), product_html(s, title, cat, feats),
                 glyph, color, index % 3, s.t(vendorFa[index % 3], vendorEn[index % 3]),
                 electronic ? s.t("گارانتی ۱۸ ماهه آوا سرویس", "18-month Ava Service warranty")
                            : (index % 2 ? s.t("۷ روز ضمانت بازگشت کالا", "7-day return guarantee") : ""),
                 weight, weight.empty() ? "" : s.t("۳۰ × ۲۰ × ۱۰ سانتی‌متر", "30 × 20 × 10 cm"), feats.dump(), sales,
                 s.now - index * kDay, sold);
        s.db.run("INSERT INTO product_categories(product_id, category_id) VALUES(?, ?)", pid, cat);
        // For a department-level category such as 50 or 60, this pair repeats the row just
        // written; OR IGNORE lets it be skipped instead of raising a constraint error.
        s.db.run("INSERT OR IGNORE INTO product_categories(product_id, category_id) VALUES(?, ?)", pid, top);
        ++index;
    };

    // Each simple product is inserted without prices by add_product, and its pricing and stock are
    // filled in by the UPDATE that follows.
    for (const auto &p : kProducts) {
        add_node(s, id, "product");
        add_product(id, p.cat, p.fa, p.en, "simple", p.glyph, p.color, p.sales, p.weight, p.soldIndividually);
        // index has already been advanced by add_product, so the hour offset of product k is
        // computed from k + 1.
        const auto [end, cycle] = offer_end(p.offer, index);
        // Zero prices become NULL (price on request, or no sale). A stock of -1 becomes NULL (not
        // counted). Stock 0 or the out flag gives outofstock.
        s.db.run("UPDATE products SET regular_price = ?, sale_price = ?, offer_end = ?, offer_cycle = ?, stock = ?, "
                 "stock_status = ? WHERE id = ?",
                 p.price ? std::optional<std::int64_t>(p.price) : std::nullopt,
                 p.sale ? std::optional<std::int64_t>(p.sale) : std::nullopt, end, cycle,
                 p.stock >= 0 ? std::optional<std::int64_t>(p.stock) : std::nullopt,
                 p.out || p.stock == 0 ? "outofstock" : "instock", id);
        ++id;
    }

    // Variable products and then their variations, in one id range after the simple ones.
    std::vector<std::int64_t> parents;
    // With 41 simple products, the three variable parents get ids 142, 143 and 144.
    for (const auto &v : variables()) {
        add_node(s, id, "product");
        Json attrs = Json::array();
        for (const auto &a : v.attrs) {
            Json param = Json::array();
            for (const auto &o : a.options)
                param.push_back({{"value", o.value}, {"label", s.t(o.fa, o.en)}});
            attrs.push_back({{"name", s.t(a.fa, a.en)}, {"slug", a.slug}, {"param", param}});
        }
        Json defaults = Json::array();
        for (const char *d : v.defaults)
            defaults.push_back(d);
        // Variable parents go through the same add_product path, so they also get features, a
        // vendor and a department link; an empty weight leaves dimensions empty.
        add_product(id, v.cat, v.fa, v.en, "variable", v.glyph, v.color, v.sales, "", false);
        s.db.run("UPDATE products SET attributes = ?, defaults = ? WHERE id = ?", attrs.dump(), defaults.dump(), id);
        // Records the parent id in iteration order; the variation loop uses parents[k] to attach
        // each variation to the k-th variable product.
        parents.push_back(id++);
    }
    // Variations restart at 201, leaving 145–200 unused. The 4 + 4 + 2 variations take ids 201 to
    // 210.
    id = 201;
    for (size_t k = 0; k < variables().size(); ++k) {
        const auto &v = variables()[k];
        for (const auto &var : v.vars) {
            add_node(s, id, "product");
            // The variation's own id feeds the hour offset: id 201 gives 201 % 7 = 5 hours
            // earlier.
            const auto [end, cycle] = offer_end(var.offer, static_cast<int>(id));
            // Variations are hidden rows titled like their parent. They get no features, vendor or
            // category link, and their created_at is now.
            s.db.run("INSERT INTO products(id, parent_id, kind, title, regular_price, sale_price, offer_end, offer_cycle, "
                     "stock, stock_status, combo, created_at, hidden) VALUES(?, ?, 'variation', ?, ?, ?, ?, ?, ?, ?, ?, ?, 1)",
                     id, parents[k], s.t(v.fa, v.en), var.price,
                     var.sale ? std::optional<std::int64_t>(var.sale) : std::nullopt, end, cycle,
                     var.stock >= 0 ? std::optional<std::int64_t>(var.stock) : std::nullopt,
                     var.out || var.stock == 0 ? "outofstock" : "instock", var.combo, s.now);
            ++id;
        }
    }

    // The wallet top-up is bought like a product but never listed.
    add_node(s, seeded::kTopupProduct, "product");
    // Written directly rather than through add_product, so it has no category, price, stock or
    // features row data.
    s.db.run("INSERT INTO products(id, kind, title, glyph, color, created_at, hidden) VALUES(?, 'topup', ?, 'wallet', ?, ?, 1)",
             seeded::kTopupProduct, s.t("شارژ کیف پول", "Wallet top-up"), "#0F766E", s.now);
}

// ---------- people, orders and the rest ----------

void seed_users(Seeder &s)
{
    // The staff account has no password hash; it is the author of staff ticket replies, review
    // replies and comment replies below.
    s.db.run("INSERT INTO users(id, username, email, pass_hash, display_name, role, created_at) "
             "VALUES(?, 'support', 'support@orvanta.test', NULL, ?, 'shop_manager', ?)",
             seeded::kStaffUser, s.t("پشتیبانی اوروانتا", "Orvanta support"), s.now - 400 * kDay);
    // Kept as one object because it is stored twice: on the user and, verbatim, on every seeded
    // order. The phone field reuses the demo username.
    Json billing = {{"billing_first_name", s.t("نیکا", "Nika")},
                    {"billing_last_name", s.t("فراهانی", "Farahani")},
                    {"billing_state", "THR"},
                    {"billing_city", "tehran"},
                    {"billing_address_1", s.t("خیابان بهار، کوچه نسترن، پلاک ۱۲", "12 Nastaran Lane, Bahar Street")},
                    {"billing_postcode", "1563914471"},
                    {"billing_phone", seeded::kDemoUsername},
                    {"billing_email", seeded::kDemoEmail}};
    // The wallet balance of 500000 equals the 700000 credit below minus the 200000 debit for order
    // 1001. The password is hashed with the configured PBKDF2 iteration count.
    s.db.run("INSERT INTO users(id, username, email, pass_hash, display_name, first_name, last_name, phone, wallet, "
             "referral_code, billing, created_at) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, 'NIKA50', ?, ?)",
             seeded::kDemoUser, seeded::kDemoUsername, seeded::kDemoEmail,
             hash_password(seeded::kDemoPassword, s.opt.pbkdf2Iterations), s.t("نیکا فراهانی", "Nika Farahani"),
             s.t("نیکا", "Nika"), s.t("فراهانی", "Farahani"), seeded::kDemoUsername, 500000, billing.dump(),
             s.now - 200 * kDay);
    // The debit amount and order id must match order 1001's wallet_part below for the wallet
    // history to add up.
    s.db.run("INSERT INTO wallet_tx(user_id, type, amount, note, created_at) VALUES(?, 'credit', 700000, ?, ?)",
             seeded::kDemoUser, s.t("افزایش موجودی", "Top-up"), s.now - 60 * kDay);
    s.db.run("INSERT INTO wallet_tx(user_id, type, amount, note, order_id, created_at) VALUES(?, 'debit', 200000, ?, 1001, ?)",
             seeded::kDemoUser, s.t("پرداخت سفارش 1001", "Payment of order 1001"), s.now - 30 * kDay);
    // Marks products 114 and 132 as favourites of the demo user.
    s.db.run("INSERT INTO favorites(user_id, product_id, created_at) VALUES(?, 114, ?), (?, 132, ?)", seeded::kDemoUser,
             s.now, seeded::kDemoUser, s.now);

    struct Ord {
        std::int64_t id;
        const char *status;
        int daysAgo;
        const char *gateway;
        std::vector<std::pair<std::int64_t, int>> items;
        std::int64_t wallet;
    };
    // Each entry lists (product id, quantity) pairs. Only 1001 uses the wallet, for exactly the
    // 200000 debited above. Every gateway string is stored as given.
    const std::vector<Ord> orders = {
        {1001, "completed", 30, "WC_VELORA_WALLET", {{129, 1}, {118, 2}}, 200000},
        {1002, "processing", 4, "demo_bank", {{114, 1}}, 0},
        {1003, "cancelled", 12, "cod", {{135, 2}, {132, 1}}, 0},
        // Older history, so the order list has enough to scroll; the same products as above, so
        // what counts as a purchase does not change.
        {1004, "pending", 1, "demo_bank", {{118, 1}}, 0},
        {1005, "completed", 48, "demo_bank", {{132, 1}, {114, 1}}, 0},
        {1006, "completed", 75, "cod", {{135, 1}}, 0},
        {1007, "cancelled", 96, "demo_bank", {{129, 1}}, 0},
        {1008, "completed", 130, "demo_bank", {{118, 3}}, 0},
        {1009, "completed", 170, "cod", {{114, 2}, {135, 1}}, 0},
    };
    for (const auto &o : orders) {
        std::int64_t subtotal = 0;
        std::vector<std::tuple<std::int64_t, std::string, int, std::int64_t>> items;
        for (const auto &[pid, qty] : o.items) {
            // Needs seed_catalog to have run: the line price is the sale price if set, else the
            // regular price. step() is not checked, so every listed id must exist.
            auto st = s.db.query("SELECT title, COALESCE(sale_price, regular_price) FROM products WHERE id = ?", pid);
            st.step();
            // The title and unit price are copied into the order item at this moment, so later
            // catalog edits do not change past orders.
            items.emplace_back(pid, st.text(0), qty, st.i64(1));
            subtotal += st.i64(1) * qty;
        }
        const std::int64_t shipping = 45000;
        // Shipping is a flat 45000 for every order. Total = subtotal + shipping − wallet part; for
        // 1001 that is subtotal + 45000 − 200000. paid_at stays NULL for cancelled and pending
        // orders and is the order time for every other status.
        s.db.run("INSERT INTO orders(id, user_id, status, created_at, subtotal, shipping_cost, shipping_name, wallet_part, "
                 "total, gateway, billing, paid_at) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                 o.id, seeded::kDemoUser, o.status, s.now - o.daysAgo * kDay, subtotal, shipping,
                 s.t("پست پیشتاز", "Express post"), o.wallet, subtotal + shipping - o.wallet, o.gateway, billing.dump(),
                 std::string(o.status) == "cancelled" || std::string(o.status) == "pending" ? std::nullopt : std::optional<std::int64_t>(s.now - o.daysAgo * kDay));
        for (const auto &[pid, title, qty, unit] : items)
            s.db.run("INSERT INTO order_items(order_id, product_id, title, quantity, unit_price) VALUES(?, ?, ?, ?, ?)", o.id, pid,
                     title, qty, unit);
    }
    // Copies total from order 1002's row, so the payment always matches that order's computed
    // total.
    s.db.run("INSERT INTO payments(order_id, amount, status, reference, created_at) "
             "SELECT id, total, 'paid', 'DEMO-7F3A21', ? FROM orders WHERE id = 1002",
             s.now - 4 * kDay);

    // Ticket 1 gets an explicit id so the two replies below can name it.
    s.db.run("INSERT INTO tickets(id, user_id, subject, content, department, product, priority, created_at) "
             "VALUES(1, ?, ?, ?, 'sales', '114', ?, ?)",
             seeded::kDemoUser, s.t("پیگیری ارسال سفارش 1002", "Where is order 1002?"),
             s.t("سلام، سفارش 1002 من هنوز ارسال نشده است. لطفا راهنمایی کنید.",
                 "Hello, my order 1002 has not shipped yet. Could you check?"),
             s.t("معمولی", "Normal"), s.now - 3 * kDay);
    // The staff answer comes one hour after the ticket and the customer's thanks two hours after,
    // both measured from the same opening time.
    s.db.run("INSERT INTO ticket_replies(ticket_id, user_id, text, created_at) VALUES(1, ?, ?, ?)", seeded::kStaffUser,
             s.t("سلام نیکا جان، سفارش شما امروز به پست تحویل می‌شود و کد رهگیری پیامک خواهد شد.",
                 "Hello Nika, your order goes to the post office today; the tracking code will follow by SMS."),
             s.now - 3 * kDay + 3600);
    s.db.run("INSERT INTO ticket_replies(ticket_id, user_id, text, created_at) VALUES(1, ?, ?, ?)", seeded::kDemoUser,
             s.t("ممنون از پیگیری شما!", "Thank you for checking!"), s.now - 3 * kDay + 7200);

    // Enough older tickets for a second page of the list; every other one has a staff answer.
    struct T {
        const char *fa, *en, *department, *product;
    };
    // Eleven tickets. Every one filed under support names product 114, the department that
    // requires a product.
    const T older[] = {
        {"تعویض سایز پیراهن", "Swapping a shirt for another size", "sales", ""},
        {"گارانتی پاوربانک", "Power bank warranty", "support", "114"},
        {"فاکتور رسمی سفارش", "An official invoice for my order", "billing", ""},
        {"کد تخفیف اعمال نشد", "The discount code did not apply", "sales", ""},
        {"صدای هدفون قطع و وصل می‌شود", "The headphones cut out", "support", "114"},
        {"بازگشت وجه به کیف پول", "Refund to my wallet", "billing", ""},
        {"زمان ارسال به شیراز", "Delivery time to Shiraz", "sales", ""},
        {"راهنمای نصب چراغ", "Help fitting the lamp", "support", "114"},
        {"تغییر آدرس تحویل", "Changing the delivery address", "sales", ""},
        {"پرداخت دوبار کسر شد", "I was charged twice", "billing", ""},
        {"موجود شدن کالا", "When will it be back in stock?", "sales", ""},
    };
    int n = 0;
    for (const auto &t : older) {
        // Opened 5, 7, 9, … 25 days ago, so the older tickets list from newest to oldest in array
        // order.
        const std::int64_t opened = s.now - (5 + n * 2) * kDay;
        s.db.run("INSERT INTO tickets(user_id, subject, content, department, product, priority, created_at) VALUES(?, ?, ?, ?, ?, ?, ?)",
                 seeded::kDemoUser, s.t(t.fa, t.en),
                 s.t("سلام، لطفا در این مورد راهنمایی کنید.", "Hello, could you help me with this?"), t.department, t.product,
                 s.t("معمولی", "Normal"), opened);
        // Even n gets a staff reply 1.5 hours (5400 s) after opening, which gives 6 of the 11
        // tickets an answer.
        if (n % 2 == 0) {
            // last_id() is read straight after the ticket insert, so it is that ticket's
            // auto-assigned id.
            s.db.run("INSERT INTO ticket_replies(ticket_id, user_id, text, created_at) VALUES(?, ?, ?, ?)", s.db.last_id(),
                     seeded::kStaffUser,
                     s.t("سلام، درخواست شما بررسی و انجام شد. اگر سوالی بود در خدمتیم.",
                         "Hello, we have looked into it and sorted it out. Ask us anything else here."),
                     opened + 5400);
        }
        ++n;
    }
}

void seed_reviews(Seeder &s)
{
    const char *namesFa[] = {"مهسا", "آرمان", "پریسا", "کیان", "شیوا", "بردیا"};
    const char *namesEn[] = {"Mahsa", "Arman", "Parisa", "Kian", "Shiva", "Bardia"};
    const std::pair<const char *, const char *> texts[] = {
        {"کیفیت ساخت عالی است و دقیقا مثل تصویر بود.", "Well made and exactly like the picture."},
        {"ارسال سریع بود، بسته‌بندی هم مرتب.", "Quick delivery and tidy packaging."},
        {"با این قیمت انتظار بیشتری نداشتم، راضی‌ام.", "For the price I am happy with it."},
        {"رنگش کمی با عکس فرق داشت ولی خوب است.", "The colour differs a little from the photo, still good."},
        {"بعد از یک ماه استفاده هنوز مثل روز اول است.", "A month in and it is still like new."},
    };
    std::vector<std::int64_t> ids;
    {
        // Only simple and variable products receive reviews; variations and the top-up are left
        // out. The ids are sorted so the counter k is handed out in id order.
        auto st = s.db.query("SELECT id FROM products WHERE kind IN ('simple','variable') ORDER BY id");
        while (st.step())
            ids.push_back(st.i64(0));
    }
    int k = 0;
    for (const auto pid : ids) {
        // Review count is pid % 4: 101 gets 1, 102 gets 2, 103 gets 3, 104 gets none, and the
        // pattern repeats.
        const int count = static_cast<int>(pid % 4); // some products have none
        for (int r = 0; r < count; ++r, ++k) {
            // k runs across all products, so ratings cycle 3, 4, 5 and names and texts rotate
            // through their tables, never starting afresh per product.
            const int rate = 3 + (k % 3);
            s.db.run("INSERT INTO reviews(product_id, name, rate, content, status, created_at) VALUES(?, ?, ?, ?, 'approved', ?)",
                     pid, s.t(namesFa[k % 6], namesEn[k % 6]), rate, s.t(texts[k % 5].first, texts[k % 5].second),
                     s.now - (k % 40 + 1) * kDay);
            // Every fourth review (k % 4 == 0) gets a vendor reply, threaded to it through
            // parent_id.
            if (k % 4 == 0) {
                const auto parent = s.db.last_id();
                // The review is dated (k % 40 + 1) days ago and the reply (k % 40) days ago, so
                // each reply comes exactly one day after its review.
                s.db.run("INSERT INTO reviews(product_id, user_id, name, content, status, parent_id, is_vendor, created_at) "
                         "VALUES(?, ?, ?, ?, 'approved', ?, 1, ?)",
                         pid, seeded::kStaffUser, s.t("پشتیبانی اوروانتا", "Orvanta support"),
                         s.t("از لطف شما سپاسگزاریم!", "Thank you for the kind words!"), parent, s.now - (k % 40) * kDay);
            }
        }
    }
    // A review still waiting for moderation: never listed.
    s.db.run("INSERT INTO reviews(product_id, name, rate, content, status, created_at) VALUES(114, ?, 1, ?, 'hold', ?)",
             s.t("ناشناس", "Anonymous"), s.t("در انتظار بررسی", "Waiting for review"), s.now);
}

void seed_blog(Seeder &s)
{
    struct BC {
        int id, parent;
        const char *fa, *en, *glyph, *color;
    };
    // Categories 1–3 are top level; 4 and 5 sit under 1 and 6 under 2. Parents come first so
    // parent ids exist when children are written.
    const BC cats[] = {
        {1, 0, "راهنمای خرید", "Buying guides", "bag", "#0F766E"},
        {2, 0, "معرفی و بررسی", "Reviews", "star", "#F59E0B"},
        {3, 0, "سبک زندگی", "Lifestyle", "leaf", "#6D597A"},
        {4, 1, "راهنمای خرید دیجیتال", "Electronics guides", "phone", "#2A9D8F"},
        {5, 1, "راهنمای خرید پوشاک", "Clothing guides", "shirt", "#E76F51"},
        {6, 2, "بررسی لوازم خانه", "Home appliance reviews", "lamp", "#B5838D"},
    };
    int pos = 0;
    for (const auto &c : cats)
        s.db.run("INSERT INTO blog_categories(id, parent_id, name, glyph, color, position) VALUES(?, ?, ?, ?, ?, ?)", c.id,
                 c.parent ? std::optional<std::int64_t>(c.parent) : std::nullopt, s.t(c.fa, c.en), c.glyph, c.color, pos++);

    struct P {
        int cat;
        const char *fa, *en, *exFa, *exEn, *glyph, *color;
        int minutes;
    };
    const P posts[] = {
        {4, "چطور هدفون بی‌سیم مناسب بخریم؟", "How to choose wireless headphones", "پنج نکته ساده پیش از خرید هدفون",
         "Five simple checks before you buy", "headphones", "#2A9D8F", 6},
        {1, "راهنمای انتخاب سایز لباس", "Finding your clothing size", "با یک متر خیاطی سایز درست را پیدا کنید",
         "A tape measure is all you need", "shirt", "#E76F51", 4},
        {2, "بررسی پاوربانک نیرو", "Niroo power bank review", "یک هفته با پاوربانک نیرو در سفر",
         "A week on the road with the Niroo", "battery", "#0077B6", 8},
        {3, "چیدمان دنج برای عصرهای پاییز", "A cosy corner for autumn evenings", "نور گرم، گیاه و یک کتاب خوب",
         "Warm light, a plant and a good book", "lamp", "#B5838D", 5},
        {1, "خرید هوشمند در حراج‌ها", "Shopping sales the smart way", "چطور از پیشنهادهای شگفت‌انگیز بیشترین بهره را ببریم",
         "Make the most of amazing offers", "bag", "#0F766E", 3},
        {3, "آشپزی با قابلمه چدنی", "Cooking with cast iron", "مراقبت و نگهداری از ظروف چدنی",
         "Care for your cast-iron pots", "pot", "#343A40", 7},
        {2, "معرفی گوشی ستاره S2", "Meet the Setareh S2", "نگاهی به دوربین و باتری ستاره S2",
         "A look at the S2's camera and battery", "phone", "#0B132B", 9},
        {3, "کوله‌پشتی مناسب کوهنوردی یک‌روزه", "The right pack for a day hike", "سبک ببندید و راحت برگردید",
         "Pack light, come back happy", "backpack", "#606C38", 5},
        {4, "شارژر مناسب گوشی کدام است؟", "Which phone charger to pick", "وات، کابل و ایمنی به زبان ساده",
         "Watts, cables and safety in plain words", "battery", "#0077B6", 6},
        {5, "مراقبت از لباس‌های پشمی", "Caring for woollens", "شستشو و نگهداری درست در زمستان",
         "Washing and storing them right in winter", "shirt", "#9C6644", 4},
        {1, "فهرست خرید پیش از سفر", "A packing list before you travel", "هیچ چیز جا نماند",
         "Leave nothing behind", "", "", 3},
        {6, "بررسی چراغ مطالعه نورا", "Noora desk lamp review", "نور گرم و قابل تنظیم برای شب‌های طولانی",
         "Warm, adjustable light for long nights", "lamp", "#B5838D", 5},
        {4, "راهنمای انتخاب ساعت هوشمند", "Choosing a smartwatch", "باتری، سنسورها و سازگاری با گوشی",
         "Battery, sensors and phone support", "phone", "#2A9D8F", 7},
        {1, "هدیه مناسب برای هر بودجه", "A gift for every budget", "از هدیه‌های کوچک تا خریدهای ویژه",
         "From small tokens to special buys", "bag", "#0F766E", 4},
        {5, "سایز کفش را درست انتخاب کنید", "Getting your shoe size right", "اندازه‌گیری پا در خانه",
         "Measuring your feet at home", "shirt", "#E76F51", 3},
        {2, "بررسی اتوی بخار آرام", "Aram steam iron review", "یک ماه اتوکشی بی‌دردسر",
         "A month of easy ironing", "pot", "#343A40", 6},
    };
    // Sixteen posts, ids 301 to 316; the comments at the end refer to 301 and 303.
    std::int64_t id = 301;
    int k = 0;
    for (const auto &p : posts) {
        add_node(s, id, "post");
        // Every post body is the same template: the excerpt, then two headed tips.
        std::string html = std::string("<p>") + s.t(p.exFa, p.exEn) + s.t("؛ در این نوشته از تجربه‌های تیم اوروانتا می‌گوییم.",
                                                                        ". In this post the Orvanta team shares what it learned.")
            + "</p><h3>" + s.t("نکته اول", "First") + "</h3><p>"
            + s.t("پیش از خرید، نیاز خود را بنویسید و بودجه را مشخص کنید. این کار انتخاب را ساده می‌کند.",
                  "Before buying, write down what you need and what you want to spend. It makes choosing easy.")
            + "</p><h3>" + s.t("نکته دوم", "Second") + "</h3><p>"
            + s.t("دیدگاه خریداران را بخوانید؛ تجربه آن‌ها بهترین راهنماست.",
                  "Read what other buyers wrote; their experience is the best guide.")
            + "</p>";
        // Only the first post (301) also gets an inline image and a small table. The src keeps the
        // {img} placeholder exactly as written.
        if (k == 0) {
            // A picture inside the body, as shops paste them into posts.
            html += "<p><img src=\"{img}b/305.svg\" width=\"320\"/></p>";
            html += std::string("<table><tr><th>") + s.t("ویژگی", "Feature") + "</th><th>" + s.t("اهمیت", "Weight")
                + "</th></tr><tr><td>" + s.t("عمر باتری", "Battery life") + "</td><td>" + s.t("زیاد", "High") + "</td></tr><tr><td>"
                + s.t("حذف نویز", "Noise cancelling") + "</td><td>" + s.t("متوسط", "Medium") + "</td></tr></table>";
        }
        // Posts step back two days each, so 301 is newest. Empty glyph and colour strings are
        // stored as they are.
        s.db.run("INSERT INTO posts(id, category_id, title, excerpt, content, time_study, glyph, color, created_at) "
                 "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?)",
                 id, p.cat, s.t(p.fa, p.en), s.t(p.exFa, p.exEn), html, p.minutes, p.glyph, p.color, s.now - k * 2 * kDay);
        ++id;
        ++k;
    }
    s.db.run("INSERT INTO post_comments(post_id, name, content, status, created_at) VALUES(301, ?, ?, 'approved', ?)",
             s.t("سینا", "Sina"), s.t("خیلی کاربردی بود، ممنون!", "Very handy, thanks!"), s.now - kDay);
    // The first comment's id, taken right after its insert, becomes the parent of the staff reply.
    const auto parent = s.db.last_id();
    s.db.run("INSERT INTO post_comments(post_id, user_id, name, content, status, parent_id, created_at) "
             "VALUES(301, ?, ?, ?, 'approved', ?, ?)",
             seeded::kStaffUser, s.t("پشتیبانی اوروانتا", "Orvanta support"), s.t("خوشحالیم که مفید بود.", "Glad it helped."),
             parent, s.now - kDay + 3600);
    s.db.run("INSERT INTO post_comments(post_id, name, content, status, created_at) VALUES(301, ?, ?, 'approved', ?)",
             s.t("رها", "Raha"), s.t("کاش درباره حذف نویز بیشتر می‌نوشتید.", "I wish you wrote more about noise cancelling."),
             s.now - 2 * kDay);
    s.db.run("INSERT INTO post_comments(post_id, name, content, status, created_at) VALUES(303, ?, ?, 'approved', ?)",
             s.t("امید", "Omid"), s.t("من هم همین پاوربانک را دارم و راضی‌ام.", "I have the same one and like it."), s.now - kDay);
}

void seed_pages(Seeder &s)
{
    struct Pg {
        std::int64_t id;
        const char *slug, *fa, *en, *bodyFa, *bodyEn;
    };
    const Pg pages[] = {
        {seeded::kAboutPage, "about", "درباره اوروانتا", "About Orvanta",
         "<p>اوروانتا یک فروشگاه نمونه است که برای آزمودن اپلیکیشن ساخته شده؛ همه کالاها، نام‌ها و تصویرها ساختگی‌اند.</p>"
         "<p>ما از سال ۱۴۰۰ کالاهای ساده و بادوام را از کارگاه‌های کوچک به دست شما می‌رسانیم.</p>",
         "<p>Orvanta is a demo shop made for trying the app; every product, name and picture is invented.</p>"
         "<p>Since 2021 we have brought simple, lasting goods from small workshops to your door.</p>"},
        {seeded::kRulesPage, "rules", "قوانین و مقررات", "Terms and conditions",
         "<p>با ثبت‌نام در اوروانتا می‌پذیرید که اطلاعات درست وارد کنید و از حساب خود مراقبت کنید.</p>"
         "<p>کالاها تا هفت روز پس از تحویل، در صورت سالم بودن بسته‌بندی، قابل بازگشت هستند.</p>",
         "<p>By registering with Orvanta you agree to give true details and to keep your account safe.</p>"
         "<p>Products can be returned within seven days of delivery if their packaging is intact.</p>"},
        {seeded::kFaqPage, "faq", "پرسش‌های متداول", "Frequently asked questions",
         "<p><strong>سفارش من کی می‌رسد؟</strong> تهران یک تا دو روز کاری، شهرستان‌ها دو تا پنج روز کاری.</p>"
         "<p><strong>هزینه ارسال چقدر است؟</strong></p><table><tr><th>روش</th><th>هزینه</th></tr>"
         "<tr><td>پست پیشتاز</td><td>۴۵٬۰۰۰ تومان</td></tr><tr><td>پیک سریع</td><td>۷۰٬۰۰۰ تومان</td></tr>"
         "<tr><td>خرید بالای ۲ میلیون تومان</td><td>رایگان</td></tr></table>",
         "<p><strong>When does my order arrive?</strong> Tehran in one to two working days, elsewhere two to five.</p>"
         "<p><strong>What does shipping cost?</strong></p><table><tr><th>Method</th><th>Cost</th></tr>"
         "<tr><td>Express post</td><td>45,000 Toman</td></tr><tr><td>Courier</td><td>70,000 Toman</td></tr>"
         "<tr><td>Orders over 2 million Toman</td><td>Free</td></tr></table>"},
        {seeded::kShippingPage, "shipping", "شیوه‌های ارسال", "Shipping",
         "<p>سفارش‌ها در روزهای کاری تا ساعت ۱۴ همان روز ارسال می‌شوند.</p>",
         "<p>Orders placed on working days before 2 pm ship the same day.</p>"},
    };
    // Page ids come from the seeded constants and are registered as page nodes before the page row
    // is written.
    for (const auto &p : pages) {
        add_node(s, p.id, "page");
        s.db.run("INSERT INTO pages(id, slug, title, content) VALUES(?, ?, ?, ?)", p.id, p.slug, s.t(p.fa, p.en),
                 s.t(p.bodyFa, p.bodyEn));
    }
}

void seed_checkout(Seeder &s)
{
    // Costs match the order seeding (45000 for post) and the FAQ page table. The free method is
    // set apart only by its 2000000 min_total.
    s.db.run("INSERT INTO shipping_methods(id, name, cost, min_total, position) VALUES('post', ?, 45000, 0, 1)",
             s.t("پست پیشتاز", "Express post"));
    s.db.run("INSERT INTO shipping_methods(id, name, cost, min_total, position) VALUES('courier', ?, 70000, 0, 2)",
             s.t("پیک سریع", "Courier"));
    s.db.run("INSERT INTO shipping_methods(id, name, cost, min_total, position) VALUES('free', ?, 0, 2000000, 3)",
             s.t("ارسال رایگان (خرید بالای ۲ میلیون تومان)", "Free shipping (orders over 2 million)"));

    // Four coupon states: valid for a year, fixed with a minimum and no expiry, expired 30 days
    // ago, and one whose single use is already spent (usage_limit 1, used 1).
    s.db.run("INSERT INTO coupons(code, kind, amount, min_total, expires_at) VALUES('OFF10', 'percent', 10, 0, ?)", s.now + 365 * kDay);
    s.db.run("INSERT INTO coupons(code, kind, amount, min_total, expires_at) VALUES('SAVE50', 'fixed', 50000, 300000, NULL)");
    s.db.run("INSERT INTO coupons(code, kind, amount, min_total, expires_at) VALUES('SUMMER20', 'percent', 20, 0, ?)", s.now - 30 * kDay);
    s.db.run("INSERT INTO coupons(code, kind, amount, min_total, usage_limit, used) VALUES('WELCOME', 'fixed', 100000, 0, 1, 1)");

    struct Prov {
        const char *value, *fa, *en;
        std::vector<Opt> cities;
    };
    const Prov provinces[] = {
        {"THR", "تهران", "Tehran", {{"tehran", "تهران", "Tehran"}, {"rey", "ری", "Rey"}, {"shemiranat", "شمیرانات", "Shemiranat"}}},
        {"ISF", "اصفهان", "Isfahan", {{"isfahan", "اصفهان", "Isfahan"}, {"kashan", "کاشان", "Kashan"}, {"najafabad", "نجف‌آباد", "Najafabad"}}},
        {"FRS", "فارس", "Fars", {{"shiraz", "شیراز", "Shiraz"}, {"marvdasht", "مرودشت", "Marvdasht"}}},
        {"KHR", "خراسان رضوی", "Razavi Khorasan", {{"mashhad", "مشهد", "Mashhad"}, {"neyshabur", "نیشابور", "Neyshabur"}}},
        {"AZE", "آذربایجان شرقی", "East Azerbaijan", {{"tabriz", "تبریز", "Tabriz"}, {"maragheh", "مراغه", "Maragheh"}}},
        {"GIL", "گیلان", "Gilan", {{"rasht", "رشت", "Rasht"}, {"anzali", "بندر انزلی", "Bandar Anzali"}}},
        {"KRM", "کرمان", "Kerman", {{"kerman", "کرمان", "Kerman"}, {"bam", "بم", "Bam"}}},
    };
    int pos = 0;
    // Province positions follow array order. City positions restart at 0 in each province, so they
    // only order cities within one province.
    for (const auto &p : provinces) {
        s.db.run("INSERT INTO provinces(value, label, position) VALUES(?, ?, ?)", p.value, s.t(p.fa, p.en), pos++);
        int cpos = 0;
        for (const auto &c : p.cities)
            s.db.run("INSERT INTO cities(province, value, label, position) VALUES(?, ?, ?, ?)", p.value, c.value,
                     s.t(c.fa, c.en), cpos++);
    }

    // Only support requires a product, and the seeded support tickets above all carry one.
    s.db.run("INSERT INTO ticket_departments(value, label, require_product, position) VALUES('sales', ?, 0, 1)",
             s.t("فروش و پیگیری سفارش", "Sales and orders"));
    s.db.run("INSERT INTO ticket_departments(value, label, require_product, position) VALUES('support', ?, 1, 2)",
             s.t("پشتیبانی فنی کالا", "Product support"));
    s.db.run("INSERT INTO ticket_departments(value, label, require_product, position) VALUES('billing', ?, 0, 3)",
             s.t("امور مالی", "Billing"));
    s.db.run("INSERT INTO ticket_priorities(value, label, position) VALUES('low', ?, 1)", s.t("کم", "Low"));
    s.db.run("INSERT INTO ticket_priorities(value, label, position) VALUES('normal', ?, 2)", s.t("معمولی", "Normal"));
    s.db.run("INSERT INTO ticket_priorities(value, label, position) VALUES('high', ?, 3)", s.t("فوری", "Urgent"));

    // The first two notifications have a NULL user_id; the third is addressed to the demo user.
    s.db.run("INSERT INTO notifications(user_id, title, content, created_at) VALUES(NULL, ?, ?, ?)",
             s.t("ارسال رایگان", "Free shipping"),
             s.t("برای خریدهای بالای ۲ میلیون تومان، ارسال رایگان است.", "Orders over 2 million Toman ship free."), s.now - 5 * kDay);
    s.db.run("INSERT INTO notifications(user_id, title, content, created_at) VALUES(NULL, ?, ?, ?)",
             s.t("جشنواره پاییزه", "Autumn festival"),
             s.t("با کد OFF10 ده درصد تخفیف بگیرید.", "Take 10% off with the code OFF10."), s.now - 2 * kDay);
    s.db.run("INSERT INTO notifications(user_id, title, content, created_at) VALUES(?, ?, ?, ?)", seeded::kDemoUser,
             s.t("سفارش 1002 ارسال شد", "Order 1002 has shipped"),
             s.t("سفارش شما تحویل پست شد و به‌زودی به دستتان می‌رسد.", "Your order is with the post and will arrive soon."),
             s.now - 3 * kDay);
}

} // namespace

// Expects empty tables: explicit ids such as 101, 1001 and 301 would clash with existing rows. The
// section order matters because each later step reads or refers to rows made earlier.
void seed(Connection &db, const Options &options)
{
    Seeder s{db, options};
    // IMMEDIATE takes the write lock up front, so the many inserts run as one batch and no other
    // writer can slip in partway.
    db.exec_script("BEGIN IMMEDIATE");
    try {
        seed_catalog(s);
        seed_users(s);
        seed_reviews(s);
        seed_blog(s);
        seed_pages(s);
        seed_checkout(s);
        // Records which language was seeded and when, using the same timestamp as every seeded
        // date.
        db.run("INSERT INTO meta(key, value) VALUES('lang', ?)", options.lang == Lang::Fa ? "fa" : "en");
        db.run("INSERT INTO meta(key, value) VALUES('seeded_at', ?)", std::to_string(s.now));
        db.exec_script("COMMIT");
    } catch (...) {
        // Undoes every insert made so far, then rethrows, so the caller sees the original error
        // and the database keeps no partial seed.
        db.exec_script("ROLLBACK");
        throw;
    }
}

} // namespace shop
