import QtQuick
import QtQuick.Controls
import Orvanta

// A screen's top bar: back (or close) at the start side, the title, action buttons at the end.
Rectangle {
    id: root

    property string title: ""
    property bool centerTitle: false
    property color foreground: Theme.dark
    property bool closeIcon: false
    default property alias actions: actionRow.data

    signal backClicked()

    implicitHeight: Theme.titleBarHeight
    color: Theme.white

    ToolButton {
        id: back
        Accessible.name: root.closeIcon ? A11yText.close : A11yText.back
        anchors.left: parent.left
        anchors.leftMargin: Theme.space.xs
        anchors.verticalCenter: parent.verticalCenter
        onClicked: root.backClicked()
        contentItem: Icon {
            // The back arrow points towards the start side.
            name: root.closeIcon ? "x" : (Config.isFa ? "arrow-right" : "arrow-left")
            color: root.foreground
            size: Theme.iconLarge
        }
    }

    PlainLabel {
        anchors.left: root.centerTitle ? undefined : back.right
        anchors.right: root.centerTitle ? undefined : actionRow.left
        anchors.horizontalCenter: root.centerTitle ? parent.horizontalCenter : undefined
        anchors.leftMargin: Theme.space.xs
        anchors.rightMargin: Theme.space.s
        width: root.centerTitle ? parent.width - 2 * Math.max(back.width, actionRow.width) - Theme.space.xl : implicitWidth
        anchors.verticalCenter: parent.verticalCenter
        text: root.title
        color: root.foreground
        font.pixelSize: Theme.textHeading
        font.bold: true
        elide: Text.ElideRight
        maximumLineCount: 1
        horizontalAlignment: root.centerTitle ? Text.AlignHCenter : Text.AlignLeft
    }

    Row {
        id: actionRow
        anchors.right: parent.right
        anchors.rightMargin: Theme.space.xs
        anchors.verticalCenter: parent.verticalCenter
    }
}
