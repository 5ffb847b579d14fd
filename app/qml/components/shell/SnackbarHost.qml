import QtQuick
import Orvanta

// Shows Snack requests one at a time: a floating card at the top, 3 seconds, sliding.
Item {
    id: root

    property int kind: Snack.Error
    property string title: ""
    property string body: ""

    Connections {
        target: Snack
        function onShown(kind: int, title: string, body: string): void {
            root.kind = kind
            root.title = title
            root.body = body
            card.y = -card.height - 16
            card.shown = true
            hideTimer.restart()
        }
    }

    Timer {
        id: hideTimer
        interval: 3000
        onTriggered: card.shown = false
    }

    Rectangle {
        id: card

        property bool shown: false

        objectName: "snackCard"
        x: 12
        width: root.width - 24
        height: content.implicitHeight + 28
        y: shown ? 12 : -height - 16
        visible: y > -height - 16
        radius: 10
        color: root.kind === Snack.Success ? "#2E7D32" : "#FF5252"
        layer.enabled: true

        Behavior on y {
            NumberAnimation { duration: 300; easing.type: Easing.OutCubic }
        }

        Row {
            id: content
            anchors.fill: parent
            anchors.margins: 14
            spacing: 12
            LayoutMirroring.enabled: Config.is_fa
            LayoutMirroring.childrenInherit: true

            Icon {
                name: "info"
                color: "white"
                size: 24
                visible: root.kind === Snack.Error
                anchors.verticalCenter: parent.verticalCenter
            }

            Column {
                width: parent.width - (root.kind === Snack.Error ? 36 : 0)
                spacing: 4
                anchors.verticalCenter: parent.verticalCenter

                Text {
                    width: parent.width
                    text: root.title
                    color: "white"
                    font.pixelSize: 15
                    font.bold: true
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignLeft // mirrored with the layout
                    textFormat: Text.PlainText
                }
                Text {
                    width: parent.width
                    visible: text.length > 0
                    text: root.body
                    color: "white"
                    font.pixelSize: 13
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignLeft // mirrored with the layout
                    textFormat: Text.PlainText
                }
            }
        }
    }
}
