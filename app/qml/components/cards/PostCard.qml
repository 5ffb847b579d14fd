import QtQuick
import Orvanta

// A post as a card of a horizontal list: its picture with a dark gradient carrying the
// reading time and comment count, then its title and a line of its summary. The list that
// holds it decides what a tap opens.
Rectangle {
    id: root

    readonly property int postPictureHeight: 140

    required property string title
    required property string img
    required property string desc
    required property string timeStudy
    required property string commentsNumber

    implicitWidth: Theme.postCardWidth
    implicitHeight: picture.height + texts.implicitHeight + Theme.unit * 5
    radius: Theme.radiusLarge
    color: Theme.white
    border.color: Theme.cardBorder

    NetworkImage {
        id: picture
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: root.postPictureHeight
        source: root.img
        minLength: 11
        placeholder: ""
        background: Theme.postBackdrop

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: parent.height * 0.55
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.transparent }
                GradientStop { position: 1; color: Theme.pictureShade }
            }
        }

        PostMeta {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: Theme.space.s
            timeStudy: root.timeStudy
            commentsNumber: root.commentsNumber
            color: Theme.white
        }

        RoundedCorners {
            radius: root.radius
            backdrop: Theme.white
        }
    }

    Column {
        id: texts
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: picture.bottom
        anchors.margins: Theme.space.s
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
        PlainLabel {
            width: parent.width
            visible: CardRules.showPostDesc(root.desc)
            text: root.desc
            color: Theme.gray
            font.pixelSize: Theme.textSmall
            elide: Text.ElideRight
            maximumLineCount: 1
            horizontalAlignment: Text.AlignLeft
        }
    }
}
