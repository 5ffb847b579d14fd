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
        model: root.band.products

        // The band's own picture first, a card's gap before the offered products. It opens
        // nothing.
        header: Item {
            width: root.offerLeadWidth + list.spacing
            height: list.height

            NetworkImage {
                // The gap faces the first card, on the left when the list runs right to left.
                x: list.effectiveLayoutDirection === Qt.RightToLeft ? list.spacing : 0
                width: root.offerLeadWidth
                height: parent.height
                source: root.band.picture
                background: Theme.transparent
                fillMode: Image.PreserveAspectFit
            }
        }

        delegate: ProductCard {
            width: Theme.productCardWidth
        }
    }
}
