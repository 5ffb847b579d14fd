import QtQuick
import QtQuick.Layouts
import Orvanta

// A product as a card of a horizontal list or a grid (amazing offers, category grid); the
// list gives it its width. Picture, two lines of name, price, the offer's countdown and the
// stock labels. Tapping it opens the product page.
Rectangle {
    id: root

    required property productCardInfo product

    implicitWidth: Theme.productCardWidth
    implicitHeight: content.implicitHeight + Theme.space.l
    radius: Theme.radiusMedium
    color: Theme.white

    MouseArea {
        Accessible.role: Accessible.Button
        Accessible.name: root.product.title + " " + root.product.sellPrice
        anchors.fill: parent
        onClicked: Links.openProduct(root.product.productId)
    }

    ColumnLayout {
        id: content
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.space.s
        spacing: Theme.space.xs

        NetworkImage {
            Layout.fillWidth: true
            Layout.preferredHeight: width
            source: root.product.image
            background: Theme.white
            fillMode: Image.PreserveAspectFit

            QuickAddSlot {
                anchors.top: parent.top
                anchors.left: parent.left
                product: root.product
            }
        }

        PlainLabel {
            id: title
            Layout.fillWidth: true
            Layout.preferredHeight: lines.lineSpacing * 2
            text: root.product.title
            Accessible.ignored: true
            color: Theme.dark
            font.pixelSize: Theme.textBody
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            clip: true
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignTop
        }

        PriceBlock {
            Layout.fillWidth: true
            product: root.product
        }

        // Most products have no offer: their cards skip the countdown's fifty-odd items.
        Loader {
            id: offer
            Layout.alignment: Qt.AlignHCenter
            active: root.product.offerSeconds >= 0
            visible: active
            sourceComponent: Countdown {}

            Binding {
                target: offer.item
                property: "seconds"
                value: root.product.offerSeconds
                when: offer.item !== null
            }
        }

        StockLabels {
            objectName: "stockLabels"
            product: root.product
            card: CardRules.Tile
        }
    }

    FontMetrics {
        id: lines
        font: title.font
    }
}
