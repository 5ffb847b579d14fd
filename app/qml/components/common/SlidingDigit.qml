import QtQuick
import Orvanta

// One digit that slides down into place when it changes.
Item {
    id: root

    property string value
    property color color: Theme.black
    property int pixelSize: Theme.textBody
    property string shown
    property string previous
    property bool ready: false
    // Off, a new value shows at once: a countdown set to another offer's time jumps there.
    property bool slides: true
    readonly property bool sliding: slide.running

    implicitWidth: measure.implicitWidth
    implicitHeight: measure.implicitHeight
    clip: true

    onValueChanged: {
        if (!ready) {
            return
        }
        if (!slides) {
            slide.stop()
            strip.y = 0
            shown = value
            return
        }
        previous = shown
        shown = value
        slide.restart()
    }
    Component.onCompleted: {
        shown = value
        ready = true
    }

    PlainLabel {
        id: measure
        visible: false
        text: "0"
        Accessible.ignored: true
        font.pixelSize: root.pixelSize
        font.bold: true
    }

    Column {
        id: strip
        width: root.width
        y: 0

        PlainLabel {
            width: root.width
            height: root.height
            horizontalAlignment: Text.AlignHCenter
            text: root.shown
            Accessible.ignored: true
            color: root.color
            font.pixelSize: root.pixelSize
            font.bold: true
        }
        PlainLabel {
            width: root.width
            height: root.height
            horizontalAlignment: Text.AlignHCenter
            text: root.previous
            Accessible.ignored: true
            color: root.color
            font.pixelSize: root.pixelSize
            font.bold: true
        }
    }

    NumberAnimation {
        id: slide
        target: strip
        property: "y"
        from: -root.height
        to: 0
        duration: 300
        easing.type: Easing.OutCubic
    }
}
