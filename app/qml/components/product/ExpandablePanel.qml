import QtQuick
import Orvanta

// A titled panel that opens and closes on a tap of its header; closed at first.
Column {
    id: root

    property string title
    property bool expanded: false
    default property alias body: holder.data

    function toggle(): void {
        expanded = !expanded
    }

    Item {
        width: root.width
        height: Theme.rowHeight

        PlainLabel {
            anchors.left: parent.left
            anchors.leftMargin: Theme.space.l
            anchors.verticalCenter: parent.verticalCenter
            text: root.title
            color: Theme.dark
            font.pixelSize: Theme.textLarge
            font.bold: true
        }
        Icon {
            anchors.right: parent.right
            anchors.rightMargin: Theme.space.l
            anchors.verticalCenter: parent.verticalCenter
            name: "caret-down"
            color: Theme.gray
            size: Theme.iconSmall
            rotation: root.expanded ? 180 : 0
            Behavior on rotation { NumberAnimation { duration: 200 } }
        }
        MouseArea {
            Accessible.role: Accessible.Button
            Accessible.name: root.title
            anchors.fill: parent
            onClicked: root.toggle()
        }
    }

    Item {
        width: root.width
        height: root.expanded ? holder.childrenRect.height : 0
        clip: true
        Behavior on height { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }

        Item {
            id: holder
            width: parent.width
            height: childrenRect.height
        }
    }
}
