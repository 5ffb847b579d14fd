import QtQuick
import Orvanta

// Two rounded bars at the start of a heading: a tall light one with a short one in the shop's
// main colour over it, aligned at their tops.
Item {
    id: root

    property color light: Theme.placeholder

    implicitWidth: Theme.gap6
    implicitHeight: Theme.gap20

    Rectangle {
        width: Theme.gap4
        height: root.height
        radius: Theme.radiusSmall
        color: root.light
    }
    Rectangle {
        width: Theme.gap4
        height: root.height / 2
        radius: Theme.radiusSmall
        color: Theme.main
    }
}
