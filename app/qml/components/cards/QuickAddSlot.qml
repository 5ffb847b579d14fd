import QtQuick
import Orvanta

// Where a product card keeps its quick-add control: loaded when the control exists and the
// card offers it (no variations, a price and stock).
Loader {
    id: root

    required property productCardInfo product

    active: product.quickAdd && String(CardRules.quickAddUrl()).length > 0
    Component.onCompleted: setSource(CardRules.quickAddUrl(), { product: root.product })

    // A listing hands a card that scrolled away the next product: the control follows it.
    Binding {
        target: root.item
        property: "product"
        value: root.product
        when: root.item !== null
    }
}
