import QtQuick

// A Phosphor icon, outline (regular) or bold (fill), in one colour.
Image {
    id: root

    property string name
    property bool bold: false
    property color color: "black"
    property int size: 24

    width: size
    height: size
    sourceSize.width: size * 2
    sourceSize.height: size * 2
    source: name ? "image://icon/" + (bold ? "fill/" : "regular/") + name + "/" + color : ""
    smooth: true
}
