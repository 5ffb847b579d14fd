import QtQuick
import Orvanta

// A section marker before a one-line heading and, optionally, a subtitle below it.
Item {
    id: root

    property string title
    property string subtitle
    property color markerLight: Theme.placeholder

    implicitHeight: texts.implicitHeight

    SectionMarker {
        id: marker
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.topMargin: Theme.space.xxs
        light: root.markerLight
    }

    Column {
        id: texts
        anchors.left: marker.right
        anchors.leftMargin: Theme.space.s
        anchors.right: parent.right
        spacing: Theme.space.xxs

        PlainLabel {
            width: parent.width
            text: root.title
            color: Theme.dark
            font.pixelSize: Theme.textTitle
            font.bold: true
            elide: Text.ElideRight
            maximumLineCount: 1
            horizontalAlignment: Text.AlignLeft
        }
        PlainLabel {
            width: parent.width
            visible: root.subtitle.length > 0
            text: root.subtitle
            color: Theme.gray
            font.pixelSize: Theme.textSmall
            elide: Text.ElideRight
            maximumLineCount: 1
            horizontalAlignment: Text.AlignLeft
        }
    }
}
