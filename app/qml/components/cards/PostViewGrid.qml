import QtQuick
import Orvanta

// A post as a cell of a two-column grid: picture, one line of title, reading time and comment
// count. Tapping it opens the post.
Item {
    id: root

    readonly property int postGridWidth: 180

    required property string postId
    required property string title
    required property string img
    required property string desc
    required property string timeStudy
    required property string commentsNumber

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
            Accessible.name: root.title
            anchors.fill: parent
            onClicked: Links.openPost(root.postId)
        }

        NetworkImage {
            id: picture
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: width * 0.66
            source: root.img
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
            text: root.title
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
            timeStudy: root.timeStudy
            commentsNumber: root.commentsNumber
        }
    }
}
