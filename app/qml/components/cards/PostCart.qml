import QtQuick
import QtQuick.Controls
import Orvanta

// A post as a card of a horizontal list: its picture with a dark gradient carrying the
// reading time and comment count, then its title and a line of its summary. The list that
// holds it decides what a tap opens.
Rectangle {
    id: root

    required property var post

    implicitWidth: 240
    implicitHeight: picture.height + texts.implicitHeight + 20
    radius: 12
    color: "white"
    border.color: "#ECEEF1"

    NetworkImage {
        id: picture
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 140
        source: root.post.img ?? ""
        minLength: 11
        placeholder: ""
        background: "#D9DCE1"

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: parent.height * 0.55
            gradient: Gradient {
                GradientStop { position: 0; color: "#00000000" }
                GradientStop { position: 1; color: "#B3000000" }
            }
        }

        PostMeta {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 10
            post: root.post
            color: "white"
        }

        RoundedCorners {
            radius: root.radius
            backdrop: "white"
        }
    }

    Column {
        id: texts
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: picture.bottom
        anchors.margins: 10
        spacing: 4

        Label {
            width: parent.width
            text: root.post.title ?? ""
            color: Config.dark_color
            font.pixelSize: 14
            font.bold: true
            elide: Text.ElideRight
            maximumLineCount: 1
            horizontalAlignment: Text.AlignLeft
        }
        Label {
            width: parent.width
            visible: CardRules.showPostDesc(root.post.desc)
            text: root.post.desc ?? ""
            color: Config.gray_color
            font.pixelSize: 12
            elide: Text.ElideRight
            maximumLineCount: 1
            horizontalAlignment: Text.AlignLeft
        }
    }
}
