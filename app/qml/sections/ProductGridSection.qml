pragma ComponentBehavior: Bound
import QtQuick
import Orvanta

// A product list as a three-column grid of square picture cells divided by thin grey lines.
// It does not scroll by itself: it is as tall as its rows.
Column {
    id: root

    required property CardStrip strip
    readonly property real cell: (width - 2) / 3

    Rectangle {
        width: root.width
        height: header.implicitHeight
        color: Theme.white

        ListHeader {
            id: header
            anchors.fill: parent
            title: root.strip.title
            subtitle: root.strip.subtitle
            categoryId: root.strip.categoryId
        }
    }

    // The gaps between the white cells are the lines.
    Rectangle {
        width: root.width
        height: grid.height + 1
        color: Theme.cardBorder

        Grid {
            id: grid
            y: 1
            columns: 3
            spacing: 1
            width: root.width

            Repeater {
                model: root.strip.products
                delegate: Rectangle {
                    id: cell
                    required property productCardInfo product
                    width: root.cell
                    height: root.cell
                    color: Theme.white

                    NetworkImage {
                        anchors.fill: parent
                        anchors.margins: Theme.space.s
                        source: cell.product.image
                        background: Theme.white
                        fillMode: Image.PreserveAspectFit
                    }

                    MouseArea {
                        Accessible.role: Accessible.Button
                        Accessible.name: cell.product.title + " " + cell.product.sellPrice
                        anchors.fill: parent
                        onClicked: Links.openProduct(cell.product.productId, true)
                    }
                }
            }
        }
    }
}
