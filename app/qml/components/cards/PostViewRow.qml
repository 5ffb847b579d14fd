import QtQuick
import QtQuick.Controls
import Orvanta

// A post as a row of a single-column list: picture a third of the width at the start side,
// beside it the title, reading time and comment count, and two lines of summary. Tapping it
// opens the post.
Item {
    id: root

    required property var post

    implicitWidth: 360
    implicitHeight: Math.max(picture.height, column.implicitHeight) + 28

    Rectangle {
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        anchors.topMargin: 5
        anchors.bottomMargin: 5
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
            anchors.top: parent.top
            anchors.margins: 8
            width: root.width / 3
            height: width * 0.75
            source: root.post.img ?? ""
            minLength: 11

            RoundedCorners {
                radius: 8
                backdrop: "white"
            }
        }

        Column {
            id: column
            anchors.left: picture.right
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 8
            anchors.leftMargin: 12
            spacing: 6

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
            PostMeta {
                width: parent.width
                post: root.post
            }
            Label {
                width: parent.width
                visible: CardRules.showPostDesc(root.post.desc)
                text: root.post.desc ?? ""
                color: Config.gray_color
                font.pixelSize: 12
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignJustify
            }
        }
    }
}
