import QtQuick
import QtQuick.Controls
import Orvanta

// A post as a cell of a two-column grid: picture, one line of title, reading time and comment
// count. Tapping it opens the post.
Item {
    id: root

    required property var post

    implicitWidth: 180
    implicitHeight: card.implicitHeight + 12

    Rectangle {
        id: card
        anchors.fill: parent
        anchors.margins: 6
        implicitHeight: picture.height + title.implicitHeight + meta.implicitHeight + 30
        radius: 10
        color: "white"
        border.color: "#ECEEF1"

        MouseArea {
            anchors.fill: parent
            onClicked: Links.openPost(root.post.id)
        }

        NetworkImage {
            id: picture
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: width * 0.66
            source: root.post.img ?? ""
            minLength: 11

            RoundedCorners {
                radius: card.radius
                backdrop: "white"
            }
        }

        Label {
            id: title
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: picture.bottom
            anchors.margins: 8
            text: root.post.title ?? ""
            color: Config.dark_color
            font.pixelSize: 13
            font.bold: true
            elide: Text.ElideRight
            maximumLineCount: 1
            horizontalAlignment: Text.AlignLeft
        }

        PostMeta {
            id: meta
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: title.bottom
            anchors.margins: 8
            post: root.post
        }
    }
}
