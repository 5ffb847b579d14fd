import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvanta

// A full-width button that shrinks to a round one with a white spinner while `busy`.
Item {
    id: root

    property string text
    property bool busy: false
    property color fill: Theme.main

    signal clicked()

    implicitWidth: 300
    implicitHeight: Theme.buttonHeight

    Button {
        id: button
        anchors.centerIn: parent
        width: root.busy ? root.height : root.width
        height: root.height
        enabled: root.enabled && !root.busy
        Accessible.role: Accessible.Button
        Accessible.name: root.text
        onClicked: root.clicked()
        Behavior on width {
            NumberAnimation { duration: 200; easing.type: Easing.OutCubic }
        }

        contentItem: Item {
            PlainLabel {
                anchors.centerIn: parent
                visible: !root.busy
                text: root.text
                color: Theme.white
                font.pixelSize: Theme.textLarge
                font.bold: true
            }
            BusyIndicator {
                anchors.centerIn: parent
                visible: root.busy
                running: visible
                implicitWidth: root.height - Theme.space.l
                implicitHeight: root.height - Theme.space.l
                Material.accent: Theme.white
            }
        }

        background: Rectangle {
            radius: root.busy ? height / 2 : Theme.radius
            color: button.down ? Qt.darker(root.fill, 1.15) : root.fill
            opacity: button.enabled || root.busy ? 1 : 0.5
        }
    }
}
