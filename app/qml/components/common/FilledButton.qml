import QtQuick
import QtQuick.Controls
import Orvanta

// A flat button filled with one colour, white caption: drawn by plain items, so it looks the
// same with every renderer.
Button {
    id: root

    readonly property int buttonMinWidth: 64

    property color fill: Theme.main
    property string iconName: ""
    property real radius: Theme.radiusMedium

    implicitHeight: Theme.buttonHeight
    leftPadding: Theme.space.xl
    rightPadding: Theme.space.xl
    font.pixelSize: Theme.textLarge
    font.bold: true

    readonly property real glyphRoom: iconName.length > 0 ? Theme.iconSize + Theme.space.s : 0

    // The caption sits in the middle of a wide button: a row of its own size, centred. (No ids
    // here: an id inside a control's content item stops the style from deferring it.)
    contentItem: Item {
        implicitWidth: children[0].children[1].implicitWidth + root.glyphRoom
        implicitHeight: Math.max(children[0].children[1].implicitHeight, Theme.iconSize)

        Row {
            anchors.centerIn: parent
            spacing: Theme.space.s

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                visible: root.iconName.length > 0
                name: root.iconName
                color: Theme.white
                size: Theme.iconSize
            }
            PlainLabel {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, root.availableWidth - root.glyphRoom)
                text: root.text
                Accessible.ignored: true
                font: root.font
                color: Theme.white
                elide: Text.ElideRight
            }
        }
    }

    background: Rectangle {
        implicitWidth: root.buttonMinWidth
        radius: root.radius
        color: root.down ? Qt.darker(root.fill, 1.15) : root.fill
        opacity: root.enabled ? 1 : 0.5
    }
}
