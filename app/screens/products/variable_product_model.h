#pragma once

#include "models/variation_match.h"
#include "screens/products/product_page_model.h"

// The page of a product with variations: one selector per attribute, the chosen options
// matched to a variation, and a bottom bar that belongs to that variation.
class VariableProductModel : public ProductPageModel
{
    Q_OBJECT
    QML_ELEMENT
    // {name, slug, options: [{value, label}], selectedIndex} per attribute, in display order.
    Q_PROPERTY(QVariantList selectors READ selectors NOTIFY selectorsChanged)
    Q_PROPERTY(bool isSelected READ isSelected NOTIFY isSelectedChanged)

public:
    explicit VariableProductModel(QObject *parent = nullptr)
        : ProductPageModel(CartStepper::variablePage, parent)
    {
    }

    void prepare(Json product) override;

    [[nodiscard]] QVariantList selectors() const;
    [[nodiscard]] bool isSelected() const { return m_isSelected; }
    [[nodiscard]] const Json &productSelected() const { return m_productSelected; }
    [[nodiscard]] const AttributeChoice &selectedAttr() const { return m_selectedAttr; }
    [[nodiscard]] const Json &attributeLabels() const { return m_attrLabels; }

    // The option at `optionIndex` of the attribute at `position` was chosen.
    Q_INVOKABLE void choose(int position, int optionIndex);

    [[nodiscard]] Bar bottomBar() const override;

Q_SIGNALS:
    void selectorsChanged();
    void isSelectedChanged();

protected:
    [[nodiscard]] QString cartItemId() const override { return json::text(m_productSelected, "id"); }
    [[nodiscard]] std::optional<Json> cartAttributes() const override { return m_attrLabels; }
    [[nodiscard]] const Json &priceSource() const override { return m_productSelected; }
    [[nodiscard]] bool thirdCells() const override { return false; }

private:
    void changeProduct();

    Json m_variations = Json::array();
    Json m_child = Json::object();
    bool m_isSelected = false;
    Json m_productSelected = Json::object();
    // One slot per attribute: a value chosen for a later attribute first stays in its place.
    AttributeChoice m_selectedAttr;
    Json m_attrLabels = Json::array();
};
