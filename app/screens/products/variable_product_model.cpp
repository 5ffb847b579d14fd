/*
 * Extends the shared product page with a choice of attributes. prepare reads the variations, the
 * child map and any default picks before handing the map to the base, then matches them and builds
 * one selector row per attribute. choose records a pick, updates only that selector row and
 * matches again. changeProduct looks the current picks up with matchVariation, and the matched
 * variation then feeds the cart item id, the attribute labels sent, the price and the bottom bar.
 */
#include "screens/products/variable_product_model.h"

#include "controllers/home_controller.h"
#include "models/server_lists.h"

void VariableProductModel::prepare(Json product)
{
    const Json &p = product;
    m_variations = listAt(p, "variations");
    m_child = json::at(p, "child");
    m_isSelected = json::truthy(json::at(p, "is_selected"));
    const Json &defaults = m_isSelected ? listAt(p, "default_variations") : listAt(Json(), "");
    const Json &current = json::at(p, "current_product");
    m_productSelected = m_isSelected && current.is_object() ? current : Json::object();
    // Each attribute gets an empty slot, and defaults fill slots by position up to the shorter
    // list, so with three attributes and two defaults the third stays unchosen.
    m_selectedAttr.assign(m_variations.size(), std::nullopt);
    for (size_t i = 0; i < m_variations.size() && i < defaults.size(); ++i) {
        const Json &value = json::at(json::at(defaults[i], "param"), "value");
        if (!value.is_null()) {
            m_selectedAttr[i] = json::text(value);
        }
    }
    m_attrLabels = Json::array();
    ProductPageModel::prepare(std::move(product));
    stepper()->setNumber(0);
    if (m_isSelected) {
        changeProduct();
    }
    std::vector<AttributeSelector> selectors;
    for (size_t i = 0; i < m_variations.size(); ++i) {
        AttributeSelector selector{json::text(m_variations[i], "name"), {}, selectedIndex(i)};
        for (const Json &option : listAt(m_variations[i], "param")) {
            selector.options << json::text(option, "label");
        }
        selectors.push_back(std::move(selector));
    }
    m_selectors.reset(std::move(selectors));
    Q_EMIT isSelectedChanged();
}

int VariableProductModel::selectedIndex(size_t position) const
{
    // Compares the stored value text with each option's value and returns the first match; a
    // stored value that no option has gives -1, as no choice does.
    const auto &chosen = m_selectedAttr[position];
    if (!chosen) {
        return -1;
    }
    int index = 0;
    for (const Json &option : listAt(m_variations[position], "param")) {
        if (json::text(option, "value") == *chosen) {
            return index;
        }
        ++index;
    }
    return -1;
}

void VariableProductModel::choose(int position, int optionIndex)
{
    if (position < 0 || size_t(position) >= m_variations.size()) {
        return;
    }
    const Json &descriptor = m_variations[size_t(position)];
    const Json &options = listAt(descriptor, "param");
    if (optionIndex < 0 || size_t(optionIndex) >= options.size()) {
        return;
    }
    const Json &option = options[size_t(optionIndex)];
    m_selectedAttr[size_t(position)] = json::text(option, "value");

    const std::string slug = json::text(descriptor, "slug").toStdString();
    const std::string label = json::text(option, "label").toStdString();
    // Labels sent with the cart are kept as one map per attribute slug, so a second pick for the
    // same attribute overwrites its label instead of adding another entry.
    auto found = std::find_if(m_attrLabels.begin(), m_attrLabels.end(),
                              [&](const Json &entry) { return entry.contains(slug); });
    if (found != m_attrLabels.end()) {
        (*found)[slug] = label;
    } else {
        m_attrLabels.push_back(Json{{slug, label}});
    }
    m_selectors.edit(position, [index = selectedIndex(size_t(position))](AttributeSelector &s) { s.selectedIndex = index; });
    stepper()->hideControls();
    changeProduct();
}

void VariableProductModel::changeProduct()
{
    const auto match = matchVariation(m_child, m_selectedAttr);
    m_isSelected = match.has_value();
    if (match) {
        m_productSelected = *match;
    }
    stepper()->setNumber(0);
    Q_EMIT isSelectedChanged();
    Q_EMIT bottomBarChanged();
    Q_EMIT priceChanged();
}

ProductPageModel::Bar VariableProductModel::bottomBar() const
{
    // Until a variation matches there is no bar at all; after that the checks follow the base
    // order, and an empty matched variation counts as out of stock.
    if (!m_isSelected) {
        return NoBar;
    }
    if (!home() || !home()->showAddToCart()) {
        return NotVerified;
    }
    if (m_productSelected.empty() || json::text(m_productSelected, "stock_s") == QLatin1String("outofstock")) {
        return OutOfStock;
    }
    return CartBar;
}
