import QtQuick
import Orvanta
import Qt5Compat.GraphicalEffects

// Paints its child onto what lies beneath with the multiply blend mode at full opacity, so the
// child's white areas take the colour underneath (category pictures on coloured tiles).
// `backdrop` is what lies beneath: the colour of the tile the child sits on.
Item {
    id: root

    default property alias content: holder.data
    property color backdrop: Theme.white

    Item {
        id: holder
        anchors.fill: parent
        visible: false
    }

    Rectangle {
        id: base
        anchors.fill: parent
        color: root.backdrop
        visible: false
    }

    Blend {
        anchors.fill: parent
        source: base
        foregroundSource: holder
        mode: "multiply"
    }
}
