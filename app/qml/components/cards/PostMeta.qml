import QtQuick
import Orvanta

// A post's reading time and comment count at the two ends of one row.
Item {
    id: root

    required property string timeStudy
    required property string commentsNumber
    property color color: Theme.dark
    property int pixelSize: Theme.textTiny

    implicitHeight: Math.max(time.implicitHeight, comments.implicitHeight)
    implicitWidth: (time.visible ? time.implicitWidth + Theme.space.m : 0) + comments.implicitWidth

    Row {
        id: time
        visible: CardRules.showReadingTime(root.timeStudy)
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.space.xs

        Icon {
            name: "timer"
            color: root.color
            size: root.pixelSize + 4
            anchors.verticalCenter: parent.verticalCenter
        }
        PlainLabel {
            text: root.timeStudy + " " + HomeController.word("text_min")
            color: root.color
            font.pixelSize: root.pixelSize
        }
    }

    Row {
        id: comments
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.space.xs

        Icon {
            name: "chat-circle-text"
            color: root.color
            size: root.pixelSize + 4
            anchors.verticalCenter: parent.verticalCenter
        }
        PlainLabel {
            text: root.commentsNumber + " " + HomeController.word("text_comment")
            color: root.color
            font.pixelSize: root.pixelSize
        }
    }
}
