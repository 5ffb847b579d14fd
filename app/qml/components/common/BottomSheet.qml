import QtQuick
import QtQuick.Controls
import Orvanta

// A modal sheet sliding up from the bottom: white, rounded top corners, laid out by Config.isFa.
// Its content goes into `body`, a column as wide as the sheet.
Popup {
    id: root
    readonly property int handleWidth: 40         // bottom sheet grip
    readonly property int handleHeight: 4

    default property alias body: column.data
    property real maxHeightRatio: 0.85

    parent: Overlay.overlay
    width: parent ? parent.width : 0
    height: Math.min(column.implicitHeight + topPadding + bottomPadding, (parent ? parent.height : 0) * maxHeightRatio)
    y: parent ? parent.height - height : 0
    modal: true
    dim: true
    padding: 0
    topPadding: Theme.unit * 7
    bottomPadding: Theme.unit * 5

    background: Rectangle {
        color: Theme.white
        radius: Theme.radiusRound
        // Square lower corners: only the top is rounded.
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: parent.radius
            color: Theme.white
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.space.s
            width: root.handleWidth
            height: root.handleHeight
            radius: Theme.radiusTiny
            color: Theme.border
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
        LayoutMirroring.enabled: Config.isFa
        LayoutMirroring.childrenInherit: true

        Column {
            id: column
            width: parent.width
        }
    }
}
