import QtQuick
import Orvanta

// A grid cell of a category listing: the product card, half the screen wide less 25 points,
// centred in its cell.
Item {
    id: root

    required property var product

    Product_2 {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 6
        width: root.width - 25
        height: root.height - 12
        product: root.product
    }
}
