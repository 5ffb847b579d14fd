#pragma once

#include "models/variation_match.h"
#include "screens/products/product_page_model.h"

// The drop-down of one attribute: its option labels, and which is chosen (-1: none yet).
struct AttributeSelector
{
    QString name;
    QStringList options;
    int selectedIndex = -1;
    static auto fields()
    {
        return std::tuple{field("name", &AttributeSelector::name), field("options", &AttributeSelector::options),
                          field("selectedIndex", &AttributeSelector::selectedIndex)};
    }
};

// The page of a product with variations: one selector per attribute, the chosen options
// matched to a variation, and a bottom bar that belongs to that variation.
class VariableProductModel : public ProductPageModel
{
    Q_OBJECT
    QML_ELEMENT
    // One per attribute, in display order. A choice changes its own row only.
    Q_PROPERTY(ValueRows *selectors READ selectors CONSTANT)
    Q_PROPERTY(bool isSelected READ isSelected NOTIFY isSelectedChanged)

public:
    explicit VariableProductModel(QObject *parent = nullptr)
        : ProductPageModel(CartStepper::variablePage, parent)
    {
    }

    void prepare(Json product) override;

    [[nodiscard]] RowsOf<AttributeSelector> *selectors() { return &m_selectors; }
    [[nodiscard]] bool isSelected() const { return m_isSelected; }
    [[nodiscard]] const Json &productSelected() const { return m_productSelected; }
    [[nodiscard]] const AttributeChoice &selectedAttr() const { return m_selectedAttr; }
    [[nodiscard]] const Json &attributeLabels() const { return m_attrLabels; }

    // The option at `optionIndex` of the attribute at `position` was chosen.
    Q_INVOKABLE void choose(int position, int optionIndex);

    [[nodiscard]] Bar bottomBar() const override;

Q_SIGNALS:
    void isSelectedChanged();

protected:
    [[nodiscard]] QString cartItemId() const override { return json::text(m_productSelected, "id"); }
    [[nodiscard]] std::optional<Json> cartAttributes() const override { return m_attrLabels; }
    [[nodiscard]] const Json &priceSource() const override { return m_productSelected; }
    [[nodiscard]] bool thirdCells() const override { return false; }

private:
    void changeProduct();
    // The first option of the attribute at `position` holding its chosen value; -1 for none.
    [[nodiscard]] int selectedIndex(size_t position) const;

    Json m_variations = Json::array();
    Json m_child = Json::object();
    bool m_isSelected = false;
    Json m_productSelected = Json::object();
    // One slot per attribute: a value chosen for a later attribute first stays in its place.
    AttributeChoice m_selectedAttr;
    Json m_attrLabels = Json::array();
    RowsOf<AttributeSelector> m_selectors;
};
