import QtQuick
import QtQuick.Layouts
import Orvanta

// A product as one row of a vertical list (category listing, search results, favourites):
// picture at the start side, then name, stock label and price, and a thin divider below.
// Tapping it opens the product page.
Rectangle {
    id: root

    readonly property int listThumb: 104
    readonly property int listRowPadding: 25

    required property productCardInfo product

    implicitWidth: Theme.previewWidth
    implicitHeight: Math.max(picture.height, details.implicitHeight) + root.listRowPadding
    color: Theme.white

    MouseArea {
        Accessible.role: Accessible.Button
        Accessible.name: root.product.title + " " + root.product.sellPrice
        anchors.fill: parent
        onClicked: Links.openProduct(root.product.productId)
    }

    NetworkImage {
        id: picture
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: Theme.space.m
        width: root.listThumb
        height: root.listThumb
        source: root.product.image

        QuickAddSlot {
            anchors.top: parent.top
            anchors.left: parent.left
            product: root.product
        }
    }

    ColumnLayout {
        id: details
        anchors.left: picture.right
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: Theme.space.m
        anchors.rightMargin: Theme.space.m
        anchors.topMargin: Theme.space.m
        spacing: Theme.space.xs

        PlainLabel {
            Layout.fillWidth: true
            text: root.product.title
            Accessible.ignored: true
            color: Theme.dark
            font.pixelSize: Theme.textMedium
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignLeft
        }
        StockLabels {
            objectName: "stockLabels"
            product: root.product
            card: CardRules.Row
        }
        PriceBlock {
            Layout.fillWidth: true
            Layout.topMargin: Theme.space.xs
            product: root.product
        }
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: Theme.cardBorder
    }
}
