pragma ComponentBehavior: Bound
import QtQuick
import Orvanta

// Three bouncing dots in the shop's second colour, centred in the space given.
Item {
    id: root

    readonly property int loaderSize: 25

    property color color: Theme.sec
    property real size: root.loaderSize

    implicitWidth: size * 2.2
    implicitHeight: size

    Row {
        anchors.centerIn: parent
        spacing: root.size * 0.15

        Repeater {
            model: 3
            delegate: Rectangle {
                id: dot
                required property int index
                width: root.size * 0.5
                height: width
                radius: width / 2
                color: root.color
                transform: Scale {
                    id: scale
                    origin.x: dot.width / 2
                    origin.y: dot.height / 2
                    xScale: 0.2
                    yScale: 0.2
                }
                SequentialAnimation {
                    running: root.visible
                    loops: Animation.Infinite
                    PauseAnimation { duration: dot.index * 160 }
                    NumberAnimation { target: scale; properties: "xScale,yScale"; to: 1; duration: 700 - dot.index * 80; easing.type: Easing.InOutQuad }
                    NumberAnimation { target: scale; properties: "xScale,yScale"; to: 0.2; duration: 700 - dot.index * 80; easing.type: Easing.InOutQuad }
                }
            }
        }
    }
}
