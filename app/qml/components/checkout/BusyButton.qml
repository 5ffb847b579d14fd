import QtQuick
import Orvanta

// A full-width button in the shop's button colour that shows three bouncing dots while busy.
FilledButton {
    id: root

    property bool busy: false
    property color dots: Theme.white

    fill: Theme.buttonBg
    enabled: !busy
    Accessible.role: Accessible.Button
    Accessible.name: root.text

    LoadingView {
        anchors.centerIn: parent
        visible: root.busy
        color: root.dots
        size: Theme.textDisplay
    }

    // The caption gives way to the dots.
    contentItem: Item {
        Text {
            anchors.centerIn: parent
            width: parent.width
            visible: !root.busy
            text: root.text
            Accessible.ignored: true
            textFormat: Text.PlainText
            font: root.font
            color: Theme.white
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
