import QtQuick
import Orvanta

// A grid cell of a category listing: the product card, half the screen wide less 25 points,
// centred in its cell.
Item {
    id: root

    required property var product

    ProductCard {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.gap6
        width: root.width - Theme.gridCellInset
        height: root.height - Theme.gap12
        product: root.product
    }
}
