pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Orvanta

// A ticket's conversation: the opening message and the replies, the shopper's own on the
// right, and the reply box below.
Item {
    id: root

    required property ticket ticket

    TicketScreenModel {
        id: vm
        ticketController: TicketController
        objectName: "ticketModel"
        ticket: root.ticket
        onLoaded: toEnd.restart()
    }

    // The list lays its new rows out first; then it shows the newest message.
    Timer {
        id: toEnd
        interval: 0
        onTriggered: list.positionViewAtEnd()
    }

    Component.onCompleted: vm.start()

    LoadingView {
        anchors.centerIn: parent
        size: Theme.unit * 5
        visible: vm.loading
    }

    ListView {
        id: list
        objectName: "conversation"
        visible: !vm.loading
        anchors.top: parent.top
        anchors.bottom: inputBar.top
        width: parent.width
        topMargin: Theme.space.s
        bottomMargin: Theme.space.s
        leftMargin: Theme.space.s
        rightMargin: Theme.space.s
        clip: true
        boundsBehavior: Flickable.DragOverBounds
        model: vm.messages

        onDragEnded: if (verticalOvershoot < -72) vm.refresh()

        delegate: TicketBubble {
            width: list.width - 2 * Theme.space.s
        }
    }

    Rectangle {
        id: inputBar
        visible: !vm.loading
        anchors.bottom: parent.bottom
        width: parent.width
        height: visible ? Math.max(field.implicitHeight, Theme.touchTarget) + 2 * Theme.space.s : 0
        color: Theme.white

        TextArea {
            id: field
            objectName: "replyField"
            anchors.left: parent.left
            anchors.right: send.left
            anchors.margins: Theme.space.s
            anchors.verticalCenter: parent.verticalCenter
            text: vm.replyText
            onTextChanged: vm.replyText = text
            placeholderText: Helpers.word("type_a_message")
            Accessible.role: Accessible.EditableText
            Accessible.name: Helpers.word("type_a_message")
            wrapMode: TextEdit.Wrap
            font.pixelSize: Theme.textMedium
            leftPadding: Theme.space.l
            rightPadding: Theme.space.l
            horizontalAlignment: TextEdit.AlignLeft
            background: Rectangle {
                radius: height / 2
                color: Theme.page
                border.color: Theme.border
            }
            // A tap that lands just before the last character belongs at the end.
            TapHandler {
                onTapped: field.cursorPosition = TextCaret.afterTap(field.cursorPosition, field.length)
            }
        }

        ToolButton {
            id: send
            objectName: "sendReply"
            anchors.right: parent.right
            anchors.rightMargin: Theme.space.xs
            anchors.verticalCenter: parent.verticalCenter
            enabled: !vm.isSending
            Accessible.role: Accessible.Button
            Accessible.name: Helpers.word("send")
            onClicked: vm.sendReply()
            contentItem: Item {
                implicitWidth: Theme.touchTarget
                implicitHeight: Theme.touchTarget
                Icon {
                    anchors.centerIn: parent
                    visible: !vm.isSending
                    // The paper plane points along the reading direction.
                    name: "paper-plane-right"
                    mirror: Config.isFa
                    size: Theme.iconSize
                    color: Theme.main
                }
                BusyIndicator {
                    anchors.centerIn: parent
                    visible: vm.isSending
                    running: visible
                    width: Theme.touchTarget - Theme.space.s
                    height: width
                }
            }
        }
    }
}
