import QtQuick

import Orvanta
// Rounds the corners of what lies beneath by painting the backdrop colour over them: cheap
// enough for every card of a list, no offscreen layer. Put it last, over the content; only
// the corners inside its own bounds are painted.
Item {
    id: root

    property real radius: Theme.radiusLarge
    property color backdrop: Theme.white
    readonly property real thickness: Math.max(root.radius, 1) * 2

    anchors.fill: parent
    clip: true

    Rectangle {
        anchors.fill: parent
        anchors.margins: -root.thickness
        radius: root.radius + root.thickness
        color: Theme.transparent
        border.width: root.thickness
        border.color: root.backdrop
    }
}
