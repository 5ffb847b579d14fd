import QtQuick
import Qt5Compat.GraphicalEffects
import Orvanta

// A round picture of a person: theirs when it has an address, else the built-in one.
Item {
    id: root

    property int size: Theme.avatar
    property string source

    width: size
    height: size

    Item {
        id: picture
        anchors.fill: parent
        visible: false

        NetworkImage {
            anchors.fill: parent
            visible: root.source.length > 0
            source: root.source
        }
        Image {
            anchors.fill: parent
            visible: root.source.length === 0
            source: "qrc:/Orvanta/assets/img/avatar.jpeg"
            sourceSize.width: root.size * 2
            fillMode: Image.PreserveAspectCrop
        }
    }
    Rectangle {
        id: round
        anchors.fill: parent
        radius: width / 2
        visible: false
    }
    OpacityMask {
        anchors.fill: parent
        source: picture
        maskSource: round
    }
}
