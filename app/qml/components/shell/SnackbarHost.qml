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
            card.y = -card.height - Theme.space.l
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
        // An alert: screen readers announce it as it shows, one text for title and body.
        Accessible.role: Accessible.AlertMessage
        Accessible.name: root.title.length > 0 && root.body.length > 0 ? root.title + ". " + root.body : root.title + root.body
        x: Theme.space.m
        width: root.width - Theme.space.xl
        height: content.implicitHeight + Theme.unit * 7
        y: shown ? Theme.space.m : -height - Theme.space.l
        visible: y > -height - 16
        radius: Theme.radiusMedium
        color: root.kind === Snack.Success ? Theme.snackSuccess : root.kind === Snack.Hint ? Theme.hintBubble : Theme.snackError

        Behavior on y {
            NumberAnimation { duration: 300; easing.type: Easing.OutCubic }
        }

        Row {
            id: content
            anchors.fill: parent
            anchors.margins: Theme.space.m
            spacing: Theme.space.m
            LayoutMirroring.enabled: Config.isFa
            LayoutMirroring.childrenInherit: true

            Icon {
                name: "info"
                color: Theme.white
                size: Theme.iconLarge
                visible: root.kind === Snack.Error
                anchors.verticalCenter: parent.verticalCenter
            }

            Column {
                width: parent.width - (root.kind === Snack.Error ? Theme.unit * 9 : 0)
                spacing: Theme.space.xs
                anchors.verticalCenter: parent.verticalCenter

                Text {
                    width: parent.width
                    visible: text.length > 0
                    text: root.title
                    Accessible.ignored: true
                    color: Theme.white
                    font.pixelSize: Theme.textLarge
                    font.bold: true
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignLeft // mirrored with the layout
                    textFormat: Text.PlainText
                }
                Text {
                    width: parent.width
                    visible: text.length > 0
                    text: root.body
                    Accessible.ignored: true
                    color: Theme.white
                    font.pixelSize: Theme.textBody
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignLeft // mirrored with the layout
                    textFormat: Text.PlainText
                }
            }
        }
    }
}
