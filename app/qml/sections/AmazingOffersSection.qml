pragma ComponentBehavior: Bound
import QtQuick
import Orvanta

// The amazing-offers band: the shop's colour behind a horizontal list that starts with the
// band's picture and goes on with one card per offered product, each with its countdown.
Rectangle {
    id: root
    readonly property int offerLeadWidth: 130     // the offer strip's first, titled card
    readonly property int offerSectionHeight: 330

    property var amazing: ({})
    readonly property var products: Array.isArray(amazing.products) ? amazing.products : []

    implicitHeight: root.offerSectionHeight
    color: Helpers.color(amazing.color ?? "", Theme.main)

    ListView {
        id: list
        objectName: "offerList"
        anchors.fill: parent
        anchors.topMargin: Theme.space.m
        anchors.bottomMargin: Theme.space.m
        orientation: ListView.Horizontal
        spacing: Theme.space.s
        leftMargin: Theme.space.s
        rightMargin: Theme.space.s
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        // The band's own picture first, then the offered products.
        model: root.products.length + 1

        delegate: Item {
            id: entry
            required property int index
            width: index === 0 ? root.offerLeadWidth : Theme.productCardWidth
            height: card.visible ? card.height : list.height

            // The picture opens nothing.
            NetworkImage {
                anchors.fill: parent
                visible: entry.index === 0
                source: visible ? (root.amazing.img ?? "") : ""
                background: Theme.transparent
                fillMode: Image.PreserveAspectFit
            }

            ProductCard {
                id: card
                width: parent.width
                visible: entry.index > 0
                product: entry.index > 0 ? root.products[entry.index - 1] : ({})
            }
        }
    }
}
