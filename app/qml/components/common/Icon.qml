import QtQuick

import Orvanta
// A Phosphor icon, outline (regular) or bold (fill), in one colour.
Image {
    id: root

    property string name
    property bool bold: false
    property color color: Theme.black
    property int size: Theme.iconLarge

    width: size
    height: size
    sourceSize.width: size * 2
    sourceSize.height: size * 2
    source: IconSource.url(root.name, root.bold, root.color)
    smooth: true
}
