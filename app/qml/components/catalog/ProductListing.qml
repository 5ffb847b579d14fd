pragma ComponentBehavior: Bound
import QtQuick
import Orvanta

// A category's products, two cards to a row or one product a row. Rows that scroll away are
// kept and handed the products coming into view, so scrolling builds few new items.
ListView {
    id: root

    readonly property int listRowHeight: 130
    readonly property int gridCellInfo: 150       // a grid cell's height below its square picture

    required property ProductListModel products
    property bool grid: true
    readonly property int cellWidth: grid ? Math.floor(width / 2) : width
    readonly property int cellHeight: grid ? cellWidth - Theme.gridCellInset + root.gridCellInfo : root.listRowHeight

    // Brings a product of the list into view (`mode` as for positionViewAtIndex).
    function showProduct(product: int, mode: int): void {
        positionViewAtIndex(rows.rowOf(product), mode)
    }

    model: ProductRowsModel {
        id: rows
        source: root.products
        perRow: root.grid ? 2 : 1
    }
    reuseItems: true
    cacheBuffer: 400
    delegate: grid ? gridRow : listRow

    Component {
        id: gridRow
        Row {
            id: row
            required property productCardInfo first
            required property productCardInfo second
            required property bool pair
            ListingGridCell {
                width: root.cellWidth
                height: root.cellHeight
                product: row.first
            }
            // The last row of an odd count has one card.
            ListingGridCell {
                width: root.cellWidth
                height: root.cellHeight
                visible: row.pair
                product: row.second
            }
        }
    }
    Component {
        id: listRow
        ProductRow {
            id: card
            required property productCardInfo first
            width: root.cellWidth
            height: root.cellHeight
            product: card.first
        }
    }
}
