import QtQuick
import Orvanta

// A post as a row of a single-column list: picture a third of the width at the start side,
// beside it the title, reading time and comment count, and two lines of summary. Tapping it
// opens the post.
Item {
    id: root

    required property string postId
    required property string title
    required property string img
    required property string desc
    required property string timeStudy
    required property string commentsNumber

    implicitWidth: Theme.previewWidth
    implicitHeight: Math.max(picture.height, column.implicitHeight) + Theme.unit * 7

    Rectangle {
        anchors.fill: parent
        anchors.leftMargin: Theme.space.s
        anchors.rightMargin: Theme.space.s
        anchors.topMargin: Theme.space.xs
        anchors.bottomMargin: Theme.space.xs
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
            anchors.top: parent.top
            anchors.margins: Theme.space.s
            width: root.width / 3
            height: width * 0.75
            source: root.img
            minLength: 11

            RoundedCorners {
                radius: Theme.radius
                backdrop: Theme.white
            }
        }

        Column {
            id: column
            anchors.left: picture.right
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: Theme.space.s
            anchors.leftMargin: Theme.space.m
            spacing: Theme.space.xs

            PlainLabel {
                width: parent.width
                text: root.title
                color: Theme.dark
                font.pixelSize: Theme.textMedium
                font.bold: true
                elide: Text.ElideRight
                maximumLineCount: 1
                horizontalAlignment: Text.AlignLeft
            }
            PostMeta {
                width: parent.width
                timeStudy: root.timeStudy
                commentsNumber: root.commentsNumber
            }
            PlainLabel {
                width: parent.width
                visible: CardRules.showPostDesc(root.desc)
                text: root.desc
                color: Theme.gray
                font.pixelSize: Theme.textSmall
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                // Qt spaces out Persian letters to justify them: Persian stays ragged.
                horizontalAlignment: Config.isFa ? Text.AlignLeft : Text.AlignJustify
            }
        }
    }
}
