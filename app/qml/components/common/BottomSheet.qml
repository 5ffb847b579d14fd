import QtQuick
import QtQuick.Controls
import Orvanta

// A modal sheet sliding up from the bottom: white, rounded top corners, laid out by is_fa.
// Its content goes into `body`, a column as wide as the sheet.
Popup {
    id: root

    default property alias body: column.data
    property real maxHeightRatio: 0.85

    parent: Overlay.overlay
    width: parent ? parent.width : 0
    height: Math.min(column.implicitHeight + topPadding + bottomPadding, (parent ? parent.height : 0) * maxHeightRatio)
    y: parent ? parent.height - height : 0
    modal: true
    dim: true
    padding: 0
    topPadding: 28
    bottomPadding: 20

    background: Rectangle {
        color: "white"
        radius: 20
        // Square lower corners: only the top is rounded.
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: parent.radius
            color: "white"
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10
            width: 40
            height: 4
            radius: 2
            color: "#D5D7DB"
        }
    }

    enter: Transition {
        NumberAnimation { property: "y"; from: root.parent ? root.parent.height : 0; duration: 250; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        NumberAnimation { property: "y"; to: root.parent ? root.parent.height : 0; duration: 200; easing.type: Easing.InCubic }
    }

    Flickable {
        anchors.fill: parent
        clip: true
        contentHeight: column.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        LayoutMirroring.enabled: Config.is_fa
        LayoutMirroring.childrenInherit: true

        Column {
            id: column
            width: parent.width
        }
    }
}
