import QtQuick
import QtQuick.Controls
import Orvanta

// The account screens' bar: the shop's main colour, a back button at the start side, the title
// centred in white, optional buttons at the end side.
Rectangle {
    id: root

    property string title
    property bool showBack: true
    default property alias actions: endRow.data

    signal backClicked()

    implicitWidth: 360
    implicitHeight: Theme.barHeight
    color: Theme.main

    ToolButton {
        id: back
        objectName: "backButton"
        anchors.left: parent.left
        anchors.leftMargin: Theme.gap4
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.touchTarget
        height: Theme.touchTarget
        visible: root.showBack
        Accessible.role: Accessible.Button
        Accessible.name: Config.is_fa ? "بازگشت" : "Back"
        onClicked: root.backClicked()
        contentItem: Icon {
            // Back points towards the start side.
            name: Config.is_fa ? "arrow-right" : "arrow-left"
            color: Theme.white
            size: Theme.iconSize
        }
    }

    Label {
        anchors.centerIn: parent
        width: parent.width - 2 * (Theme.touchTarget + Theme.gap12)
        horizontalAlignment: Text.AlignHCenter
        text: root.title
        textFormat: Text.PlainText
        elide: Text.ElideRight
        maximumLineCount: 1
        color: Theme.white
        font.pixelSize: Theme.textHeading
        font.bold: true
    }

    Row {
        id: endRow
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap4
        anchors.verticalCenter: parent.verticalCenter
    }
}
