pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvanta

// A product list as a horizontal row of cards 150 points wide, each divided from the next by
// a thin grey line. Also used by other screens for related and offered products.
Column {
    id: root

    readonly property int customListHeight: 290

    required property CardStrip strip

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

    ListView {
        id: cards
        objectName: "customListCards"
        width: root.width
        height: root.customListHeight
        orientation: ListView.Horizontal
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: root.strip.products

        delegate: Rectangle {
            id: cell
            required property productCardInfo product
            required property int index
            width: Theme.productCardWidth
            height: cards.height
            color: Theme.white

            MouseArea {
                Accessible.role: Accessible.Button
                Accessible.name: cell.product.title + " " + cell.product.sellPrice
                anchors.fill: parent
                onClicked: Links.openProduct(cell.product.productId, true)
            }

            ColumnLayout {
                anchors.fill: parent
                anchors.margins: Theme.space.s
                spacing: Theme.space.xs

                NetworkImage {
                    Layout.fillWidth: true
                    Layout.preferredHeight: width
                    source: cell.product.image
                    background: Theme.white
                    fillMode: Image.PreserveAspectFit

                    QuickAddSlot {
                        anchors.top: parent.top
                        anchors.left: parent.left
                        product: cell.product
                    }
                }

                PlainLabel {
                    id: title
                    Layout.fillWidth: true
                    Layout.preferredHeight: lines.lineSpacing * 2
                    text: cell.product.title
                    Accessible.ignored: true
                    color: Theme.dark
                    font.pixelSize: Theme.textBody
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    clip: true
                    horizontalAlignment: Text.AlignLeft
                    verticalAlignment: Text.AlignTop
                }

                FontMetrics {
                    id: lines
                    font: title.font
                }

                PriceBlock {
                    Layout.fillWidth: true
                    product: cell.product
                }

                StockLabels {
                    objectName: "stockLabels"
                    product: cell.product
                    card: CardRules.ListCard
                }

                Item {
                    Layout.fillHeight: true
                }
            }

            // The divider sits on the side facing the next card.
            Rectangle {
                visible: cell.index < cards.count - 1
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.topMargin: Theme.space.l
                anchors.bottomMargin: Theme.space.l
                width: 1
                color: Theme.columnLine
            }
        }
    }
}
