import QtQuick
import QtQuick.Controls
import Orvanta

// The stock labels a card shows, by the card's own rule: in stock in green, out of stock in red.
Row {
    id: root

    required property var product
    property int card: CardRules.Row
    readonly property var labels: CardRules.stockLabels(product, card)

    spacing: 8
    visible: labels.length > 0

    Repeater {
        model: root.labels
        delegate: Label {
            required property string modelData
            text: HomeController.word(modelData)
            color: modelData === "in_stock" ? "#2E9E5B" : "#E53935"
            font.pixelSize: 11
        }
    }
}
