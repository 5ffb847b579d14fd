import QtQuick
import QtQuick.Controls
import Orvanta

// A flat button filled with one colour, white caption: drawn by plain items, so it looks the
// same with every renderer.
Button {
    id: root

    property color fill: Config.mainColor
    property string iconName: ""
    property real radius: 10

    implicitHeight: 48
    leftPadding: 24
    rightPadding: 24
    font.pixelSize: 15
    font.bold: true

    contentItem: Row {
        spacing: 8
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.iconName.length > 0
            name: root.iconName
            color: "white"
            size: 22
        }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            font: root.font
            color: "white"
        }
    }

    background: Rectangle {
        implicitWidth: 64
        radius: root.radius
        color: root.down ? Qt.darker(root.fill, 1.15) : root.fill
        opacity: root.enabled ? 1 : 0.5
    }
}
