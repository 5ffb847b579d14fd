pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvanta

// A product list as a horizontal row of cards 150 points wide, each divided from the next by
// a thin grey line. Also used by other screens for related and offered products.
Column {
    id: root

    readonly property int customListHeight: 290

    required property var list
    readonly property var products: Array.isArray(list.products) ? list.products : []


    Rectangle {
        width: root.width
        height: header.implicitHeight
        color: Theme.white

        ListHeader {
            id: header
            anchors.fill: parent
            list: root.list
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
        model: root.products

        delegate: Rectangle {
            id: cell
            required property var modelData
            required property int index
            width: Theme.productCardWidth
            height: cards.height
            color: Theme.white

            MouseArea {
                Accessible.role: Accessible.Button
                Accessible.name: (cell.modelData.title ?? "") + " " + (cell.modelData.sell_price ?? "")
                anchors.fill: parent
                onClicked: Links.openProduct(cell.modelData.id, true)
            }

            ColumnLayout {
                anchors.fill: parent
                anchors.margins: Theme.space.s
                spacing: Theme.space.xs

                NetworkImage {
                    Layout.fillWidth: true
                    Layout.preferredHeight: width
                    source: cell.modelData.img ?? ""
                    background: Theme.white
                    fillMode: Image.PreserveAspectFit

                    QuickAddSlot {
                        anchors.top: parent.top
                        anchors.left: parent.left
                        product: cell.modelData
                    }
                }

                PlainLabel {
                    id: title
                    Layout.fillWidth: true
                    Layout.preferredHeight: lines.lineSpacing * 2
                    text: cell.modelData.title ?? ""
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
                    product: cell.modelData
                }

                StockLabels {
                    objectName: "stockLabels"
                    product: cell.modelData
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
