import QtQuick
import Orvanta

// A category as a light grey tile: its picture blended onto the tile, its name and how
// many products it holds. A delegate of CategoryTile rows.
Rectangle {
    id: root

    required property string categoryId
    required property string name
    required property string image
    required property string countText
    property bool showCount: true

    signal clicked()

    radius: Theme.radiusLarge
    color: Theme.divider

    // The software renderer has no shader effects: there the picture is drawn as it is.
    readonly property bool canBlend: GraphicsInfo.api !== GraphicsInfo.Software
    readonly property url picture: CardRules.webPicture(root.image) || "qrc:/Orvanta/assets/img/placeholder.svg"

    Item {
        id: picture
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.topMargin: Theme.space.s
        width: parent.width - Theme.space.xl
        height: width * 0.8

        MultiplyBlend {
            anchors.fill: parent
            visible: root.canBlend
            backdrop: root.color

            Image {
                anchors.fill: parent
                source: root.canBlend ? root.picture : ""
                fillMode: Image.PreserveAspectFit
                sourceSize.width: 200
                asynchronous: true
            }
        }

        Image {
            anchors.fill: parent
            visible: !root.canBlend
            source: root.canBlend ? "" : root.picture
            fillMode: Image.PreserveAspectFit
            sourceSize.width: 200
            asynchronous: true
        }
    }

    Column {
        anchors.top: picture.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.topMargin: Theme.space.xs
        anchors.leftMargin: Theme.space.s
        anchors.rightMargin: Theme.space.s
        spacing: Theme.space.xxs

        PlainLabel {
            width: parent.width
            text: root.name
            Accessible.ignored: true
            color: Theme.dark
            font.pixelSize: Theme.textBody
            font.bold: true
            // Two lines: English names run longer than Persian ones in the same tile.
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            maximumLineCount: 2
            horizontalAlignment: Text.AlignHCenter
        }
        PlainLabel {
            width: parent.width
            visible: root.showCount
            text: root.countText
            color: Theme.mutedText
            font.pixelSize: Theme.textTiny
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
        }
    }

    MouseArea {
        Accessible.role: Accessible.Button
        Accessible.name: root.name
        anchors.fill: parent
        onClicked: root.clicked()
    }
}
