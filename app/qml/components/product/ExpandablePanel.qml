import QtQuick
import QtQuick.Controls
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
        height: 52

        Label {
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            text: root.title
            color: Config.dark_color
            font.pixelSize: 15
            font.bold: true
        }
        Icon {
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            name: "caret-down"
            color: Config.gray_color
            size: 18
            rotation: root.expanded ? 180 : 0
            Behavior on rotation { NumberAnimation { duration: 200 } }
        }
        MouseArea {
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
