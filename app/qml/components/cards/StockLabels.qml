import QtQuick
import Orvanta

// The stock labels a card shows, by the card's own rule: in stock in green, out of stock in red.
Row {
    id: root

    required property productCardInfo product
    property int card: CardRules.Row
    readonly property var labels: CardRules.stockLabels(product, card)

    spacing: Theme.space.s
    visible: labels.length > 0

    Repeater {
        model: root.labels
        delegate: PlainLabel {
            required property string modelData
            text: HomeController.word(modelData)
            color: modelData === "in_stock" ? Theme.inStock : Theme.danger
            font.pixelSize: Theme.textTiny
        }
    }
}
