/*
 * Turns the checkout's JSON into plain rows: form entries, shipping methods, gateways and a short
 * shipping address. Each list reader returns an empty list when its input is not an array, and
 * otherwise keeps the input's order.
 */
#include "screens/checkout/checkout_rows.h"

#include "screens/checkout/checkout_form_model.h"

namespace {
const QString kWalletGateway = QStringLiteral("WC_VELORA_WALLET");

QString orUnderscore(const QString &s)
{
    return s.isEmpty() ? QStringLiteral("_") : s;
}
} // namespace

std::vector<FormField> readFormFields(const Json &fields)
{
    std::vector<FormField> out;
    if (!fields.is_array()) {
        return out;
    }
    for (const Json &f : fields) {
        // Only a JSON true makes an entry required; a string "true" or the number 1 reads as
        // false.
        FormField entry{json::text(f, "key"), json::text(f, "title"), json::at(f, "isRequired") == Json(true),
                        json::text(f, "type"), CheckoutFormModel::Text, json::text(f, "value")};
        // The key, not the type, picks the drop-down: billing_state shows the provinces,
        // billing_city the cities, and every other key a text field.
        if (entry.key == QLatin1String("billing_state")) {
            entry.input = CheckoutFormModel::Province;
        } else if (entry.key == QLatin1String("billing_city")) {
            entry.input = CheckoutFormModel::City;
        }
        out.push_back(std::move(entry));
    }
    return out;
}

std::vector<ShippingMethod> readShippingMethods(const Json &options)
{
    std::vector<ShippingMethod> out;
    if (!options.is_array()) {
        return out;
    }
    for (const Json &m : options) {
        out.push_back({json::text(m, "id"), json::text(m, "name"), json::text(m, "cost")});
    }
    return out;
}

std::vector<Gateway> readGateways(const Json &gateways, const QString &wallet)
{
    std::vector<Gateway> out;
    if (!gateways.is_array()) {
        return out;
    }
    for (const Json &g : gateways) {
        const QString key = json::text(g, "key");
        const QString icon = json::text(g, "icon");
        // The balance goes only on the wallet gateway, and only when it is not "0"; a gateway
        // without an icon gets the card image.
        out.push_back({key, json::text(g, "title"),
                       key == kWalletGateway && wallet != QLatin1String("0") ? wallet : QString(),
                       icon.isEmpty() ? QStringLiteral("qrc:/Orvanta/assets/img/card.png") : icon});
    }
    return out;
}

ShippingAddress ShippingAddress::read(const Json &info, const Json &states)
{
    QString province;
    if (states.is_array()) {
        for (const Json &s : states) {
            // The first state whose value equals the info's state names the province; with no
            // match, or when states is not an array, the province reads "_".
            if (json::text(s, "value") == json::text(info, "state")) {
                province = json::text(s, "label");
                break;
            }
        }
    }
    ShippingAddress out;
    out.fullName = json::text(info, "full_name");
    out.province = orUnderscore(province);
    out.city = json::text(info, "city");
    out.postalCode = json::text(info, "postal_code");
    out.phone = orUnderscore(json::text(info, "phone"));
    return out;
}
