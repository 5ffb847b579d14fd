pragma ComponentBehavior: Bound
import QtQuick
import Orvanta

// The amazing-offers band: the shop's colour behind a horizontal list that starts with the
// band's picture and goes on with one card per offered product, each with its countdown.
Rectangle {
    id: root
    readonly property int offerLeadWidth: 130     // the offer strip's first, titled card
    readonly property int offerSectionHeight: 330

    required property CardStrip band

    implicitHeight: root.offerSectionHeight
    color: Helpers.color(band.color, Theme.main)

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
        model: root.band.products.count + 1

        delegate: Item {
            id: entry
            required property int index
            width: index === 0 ? root.offerLeadWidth : Theme.productCardWidth
            height: card.visible ? card.height : list.height

            // The picture opens nothing.
            NetworkImage {
                anchors.fill: parent
                visible: entry.index === 0
                source: visible ? root.band.picture : ""
                background: Theme.transparent
                fillMode: Image.PreserveAspectFit
            }

            // The strip is read once, so its cards can be taken by place; the picture's entry
            // takes an empty one.
            ProductCard {
                id: card
                width: parent.width
                visible: entry.index > 0
                product: root.band.products.at(entry.index - 1)
            }
        }
    }
}
