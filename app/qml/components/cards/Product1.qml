import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanta

// A product as one row of a vertical list (category listing, search results, favourites):
// picture at the start side, then name, stock label and price, and a thin divider below.
// Tapping it opens the product page.
Rectangle {
    id: root

    required property var product

    implicitWidth: 360
    implicitHeight: Math.max(picture.height, details.implicitHeight) + 25
    color: "white"

    MouseArea {
        anchors.fill: parent
        onClicked: Links.openProduct(root.product.id)
    }

    NetworkImage {
        id: picture
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: 12
        width: 104
        height: 104
        source: root.product.img ?? ""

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
        anchors.leftMargin: 12
        anchors.rightMargin: 14
        anchors.topMargin: 14
        spacing: 6

        Label {
            Layout.fillWidth: true
            text: root.product.title ?? ""
            color: Config.dark_color
            font.pixelSize: 14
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
            Layout.topMargin: 4
            product: root.product
        }
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: "#ECEEF1"
    }
}
