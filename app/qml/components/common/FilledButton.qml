import QtQuick
import QtQuick.Controls
import Orvanta

// A flat button filled with one colour, white caption: drawn by plain items, so it looks the
// same with every renderer.
Button {
    id: root

    property color fill: Theme.main
    property string iconName: ""
    property real radius: Theme.radiusMedium

    implicitHeight: Theme.buttonHeight
    leftPadding: Theme.gap24
    rightPadding: Theme.gap24
    font.pixelSize: Theme.textLarge
    font.bold: true

    contentItem: Row {
        spacing: Theme.gap8
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.iconName.length > 0
            name: root.iconName
            color: Theme.white
            size: Theme.iconSize
        }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            font: root.font
            color: Theme.white
        }
    }

    background: Rectangle {
        implicitWidth: Theme.buttonMinWidth
        radius: root.radius
        color: root.down ? Qt.darker(root.fill, 1.15) : root.fill
        opacity: root.enabled ? 1 : 0.5
    }
}
