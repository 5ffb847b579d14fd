/*
 * Splits a product's feature data into a weight entry and rows, keeping only entries that are
 * maps.
 */
#include "models/product_features.h"

ProductFeatures prepareFeatures(const Json &feature)
{
    ProductFeatures out;
    if (feature.is_array()) {
        for (const Json &row : feature) {
            if (row.is_object()) {
                out.rows.push_back(row);
            }
        }
        return out;
    }
    // A string, number or null gives an empty weight and no rows.
    if (!feature.is_object()) {
        return out;
    }
    for (auto it = feature.begin(); it != feature.end(); ++it) {
        if (it.key() == "weight") {
            if (it.value().is_object()) {
                out.weight = it.value();
            }
        } else if (it.key() != "dimensions" && it.value().is_object()) {
            out.rows.push_back(it.value());
        }
    }
    return out;
}
