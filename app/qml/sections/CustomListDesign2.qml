pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanta

// A product list as a horizontal row of cards 150 points wide, each divided from the next by
// a thin grey line. Also used by other screens for related and offered products.
Column {
    id: root

    required property var list
    readonly property var products: Array.isArray(list.products) ? list.products : []


    Rectangle {
        width: root.width
        height: header.implicitHeight
        color: "white"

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
        height: 290
        orientation: ListView.Horizontal
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: root.products

        delegate: Rectangle {
            id: cell
            required property var modelData
            required property int index
            width: 150
            height: cards.height
            color: "white"

            MouseArea {
                anchors.fill: parent
                onClicked: Links.openProduct(cell.modelData.id, true)
            }

            ColumnLayout {
                anchors.fill: parent
                anchors.margins: 10
                spacing: 6

                NetworkImage {
                    Layout.fillWidth: true
                    Layout.preferredHeight: width
                    source: cell.modelData.img ?? ""
                    background: "white"
                    fillMode: Image.PreserveAspectFit

                    QuickAddSlot {
                        anchors.top: parent.top
                        anchors.left: parent.left
                        product: cell.modelData
                    }
                }

                Label {
                    id: title
                    Layout.fillWidth: true
                    Layout.preferredHeight: lines.lineSpacing * 2
                    text: cell.modelData.title ?? ""
                    color: Config.dark_color
                    font.pixelSize: 13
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
                anchors.topMargin: 16
                anchors.bottomMargin: 16
                width: 1
                color: "#E3E6EA"
            }
        }
    }
}
