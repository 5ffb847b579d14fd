import QtQuick
import Orvanta

// A grid cell of a category listing: the product card, half the screen wide less 25 points,
// centred in its cell.
Item {
    id: root

    required property productCardInfo product

    ProductCard {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.space.xs
        width: root.width - Theme.gridCellInset
        height: root.height - Theme.space.m
        product: root.product
    }
}
