/*
 * Reads a product details answer into the value types the product page binds to: its facts, its
 * price column, and lists of category chips, feature rows and review snippets. Each reader takes
 * the JSON as it comes and falls back to empty text, false or an empty list where fields are
 * missing. ProductInfo and ProductPrice are filled field by field; the list readers walk one array
 * each in server order.
 */
#include "screens/products/product_info.h"

#include "core/helpers.h"
#include "models/countdown_parts.h"
#include "models/product_features.h"
#include "models/server_lists.h"

namespace {
bool filledText(const Json &j)
{
    // Rejects false, null, numbers and the empty string alike.
    return j.is_string() && !j.get_ref<const std::string &>().empty();
}

FeatureRow featureRow(const Json &j)
{
    return {json::text(j, "label"), json::text(j, "value")};
}
} // namespace

ProductInfo ProductInfo::read(const Json &p)
{
    ProductInfo info;
    info.id = json::text(p, "id");
    info.title = json::text(p, "title");
    // A product without a main image sends `img` false; such entries have nothing to show.
    if (const Json &img = json::at(p, "img"); filledText(img)) {
        info.slides << json::text(img);
    }
    // Gallery entries follow the main image in server order; entries that are not text, or are
    // empty, are skipped.
    for (const Json &g : listAt(p, "gallery")) {
        if (filledText(g)) {
            info.slides << json::text(g);
        }
    }
    info.rate = json::text(p, "rate");
    info.reviewsCount = json::text(p, "reviews_count");
    info.numberComment = json::text(p, "number_comment");
    info.showVendor = json::truthy(json::at(p, "show_vendor"));
    info.vendorName = json::text(json::at(p, "vendor"), "display_name");
    info.guarantee = json::text(p, "guarantee");
    info.showQuantity = json::truthy(json::at(p, "show_quantity"));
    // Stock shows only when quantity is shown, `stock` is not null and stock_s is exactly
    // "instock".
    info.showStock = info.showQuantity && !json::at(p, "stock").is_null()
        && json::text(p, "stock_s") == QLatin1String("instock");
    info.stockText = json::text(p, "stock");
    // Only whether the prepared rows are empty matters here; readFeatureRows prepares the features
    // again for the rows themselves.
    info.hasFeatures = !prepareFeatures(json::at(p, "feature")).rows.empty();
    info.hasRelated = !listAt(p, "related_products").empty();
    // The offer shows only when offerSeconds gives a value, which is narrowed to int.
    if (const auto seconds = ::offerSeconds(json::at(p, "date"))) {
        info.hasOffer = true;
        info.offerSeconds = int(*seconds);
    }
    return info;
}

ProductPrice ProductPrice::read(const Json &source)
{
    ProductPrice price;
    price.sell = json::text(source, "sell_price");
    // sellNumeric lets the page drop the currency from text prices.
    price.sellNumeric = isNumeric(price.sell);
    price.dis = json::text(source, "dis_price");
    price.discount = json::text(source, "discount");
    // For example, "" or "0" hides the discount and "12000" shows it.
    price.showDiscount = !price.dis.isEmpty() && price.dis != QLatin1String("0");
    return price;
}

std::vector<CategoryChip> readCategoryChips(const Json &p)
{
    std::vector<CategoryChip> out;
    for (const Json &c : listAt(p, "cats")) {
        out.push_back({json::text(c, "id"), json::text(c, "name")});
    }
    return out;
}

std::vector<FeatureRow> readFeatureRows(const Json &p)
{
    const ProductFeatures features = prepareFeatures(json::at(p, "feature"));
    std::vector<FeatureRow> out;
    // The weight row is added only when the prepared weight is not empty.
    if (!features.weight.empty()) {
        out.push_back(featureRow(features.weight));
    }
    for (const Json &f : features.rows) {
        out.push_back(featureRow(f));
    }
    return out;
}

std::vector<ReviewSnippet> readReviewSnippets(const Json &p)
{
    std::vector<ReviewSnippet> out;
    for (const Json &c : listAt(p, "comments")) {
        // Values are given in the struct's field order: name, content, date, rate.
        out.push_back({json::text(c, "name"), json::text(c, "content"), json::text(c, "date"), json::text(c, "rate")});
    }
    return out;
}
