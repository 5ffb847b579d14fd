import QtQuick
import Orvanta

// Two rounded bars at the start of a heading: a tall light one with a short one in the shop's
// main colour over it, aligned at their tops.
Item {
    id: root

    property color light: Theme.placeholder

    implicitWidth: Theme.space.xs
    implicitHeight: Theme.unit * 5

    Rectangle {
        width: Theme.space.xs
        height: root.height
        radius: Theme.radiusSmall
        color: root.light
    }
    Rectangle {
        width: Theme.space.xs
        height: root.height / 2
        radius: Theme.radiusSmall
        color: Theme.main
    }
}
