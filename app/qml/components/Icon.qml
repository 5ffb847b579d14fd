import QtQuick
import Qt5Compat.GraphicalEffects

// A Phosphor icon, outline (regular) or bold (fill), tinted.
Item {
    id: root

    property string name
    property bool bold: false
    property color color: "black"
    property int size: 24

    implicitWidth: size
    implicitHeight: size

    Image {
        id: glyph
        anchors.fill: parent
        source: root.name ? "qrc:/Orvanta/icons/" + (root.bold ? "fill/" : "regular/") + root.name + ".svg" : ""
        sourceSize: Qt.size(root.size * 2, root.size * 2)
        smooth: true
        visible: false
    }

    ColorOverlay {
        anchors.fill: parent
        source: glyph
        color: root.color
    }
}
