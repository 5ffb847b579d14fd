import QtQuick
import Orvanta

// Where a product card keeps its quick-add control: loaded when the control exists and the
// product has no variations (those are chosen on the product page).
Loader {
    id: root

    required property var product

    active: product.variable !== true && CardRules.quickAddUrl().toString().length > 0
    Component.onCompleted: {
        if (active) {
            setSource(CardRules.quickAddUrl(), { product: root.product })
        }
    }
}
