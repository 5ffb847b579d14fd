import QtQuick
import QtQuick.Layouts
import Orvanta

// One message of a ticket conversation: the shopper's own on the right in white, the shop's on
// the left in blue-grey, whatever the layout direction. A delegate of the conversation.
Item {
    id: root

    required property string text
    required property string time
    required property string name
    required property bool own
    readonly property color ink: own ? Theme.black : Theme.white

    implicitHeight: bubble.height + Theme.space.s

    Rectangle {
        id: bubble
        objectName: root.own ? "ownBubble" : "staffBubble"
        width: root.width * 0.7
        height: column.implicitHeight + 2 * Theme.space.s
        // Fixed sides: mirroring must not swap who speaks where.
        x: root.own ? root.width - width : 0
        LayoutMirroring.enabled: false
        radius: Theme.radiusBubble
        color: root.own ? Theme.white : Theme.staffBubble

        // The square bottom corner: towards the start side when own, the end side otherwise.
        Rectangle {
            objectName: "squareCorner"
            anchors.bottom: parent.bottom
            x: (root.own !== Config.isFa) ? 0 : parent.width - width
            width: parent.radius
            height: parent.radius
            color: parent.color
        }

        ColumnLayout {
            id: column
            x: Theme.space.s
            y: Theme.space.s
            width: parent.width - 2 * Theme.space.s
            spacing: Theme.space.xs
            LayoutMirroring.enabled: Config.isFa
            LayoutMirroring.childrenInherit: true

            RowLayout {
                Layout.fillWidth: true
                PlainLabel {
                    Layout.fillWidth: true
                    text: root.name
                    color: root.ink
                    font.pixelSize: Theme.textBody
                    font.bold: true
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignLeft
                }
                PlainLabel {
                    text: root.time
                    color: root.own ? Theme.mutedText : Theme.white
                    opacity: root.own ? 1 : 0.75
                    font.pixelSize: Theme.textTiny
                }
            }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: Theme.lineThin
                color: root.own ? Theme.hairline : Theme.white
                opacity: root.own ? 1 : 0.3
            }
            PlainLabel {
                Layout.fillWidth: true
                text: root.text
                color: root.ink
                font.pixelSize: Theme.textBody
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
            }
        }
    }
}
