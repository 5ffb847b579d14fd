import QtQuick
import Orvanta

// One row of an order card: the label at the start side, the value at the end side.
Item {
    id: root

    property string label
    property string value
    property color valueColor: Theme.dark

    implicitWidth: 300
    implicitHeight: Math.max(name.implicitHeight, shown.implicitHeight) + 2 * Theme.space.s

    PlainLabel {
        id: name
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, parent.width * 0.45)
        text: root.label
        elide: Text.ElideRight
        color: Theme.gray
        font.pixelSize: Theme.textBody
    }

    PlainLabel {
        id: shown
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, parent.width - name.width - Theme.space.m)
        horizontalAlignment: Text.AlignRight
        text: root.value
        elide: Text.ElideRight
        color: root.valueColor
        font.pixelSize: Theme.textBody
        font.bold: true
    }
}
