import QtQuick
import Orvanta

// A post as a cell of a two-column grid: picture, one line of title, reading time and comment
// count. Tapping it opens the post.
Item {
    id: root

    readonly property int postGridWidth: 180

    required property var post

    implicitWidth: root.postGridWidth
    implicitHeight: card.implicitHeight + Theme.space.m

    Rectangle {
        id: card
        anchors.fill: parent
        anchors.margins: Theme.space.xs
        implicitHeight: picture.height + title.implicitHeight + meta.implicitHeight + Theme.space.xxl
        radius: Theme.radiusMedium
        color: Theme.white
        border.color: Theme.cardBorder

        MouseArea {
            Accessible.role: Accessible.Button
            Accessible.name: root.post.title ?? ""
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
                backdrop: Theme.white
            }
        }

        PlainLabel {
            id: title
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: picture.bottom
            anchors.margins: Theme.space.s
            text: root.post.title ?? ""
            color: Theme.dark
            font.pixelSize: Theme.textBody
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
            anchors.margins: Theme.space.s
            post: root.post
        }
    }
}
