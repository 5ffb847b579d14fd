import QtQuick

// One product of a category listing: a grid card half the screen wide, or a list row.
Item {
    id: root

    required property var product
    property bool grid: false

    Loader {
        anchors.fill: parent
        Component.onCompleted: setSource(root.grid ? "ListingGridCell.qml" : "Product1.qml", { product: root.product })
    }
}
