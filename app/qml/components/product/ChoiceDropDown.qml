pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Orvanta

// A drop-down of labelled options ({value, label} maps, or plain labels with both roles
// emptied); nothing chosen until `currentIndex` says so. The chosen item shows white on the shop's main colour.
ComboBox {
    id: root

    property string placeholder: ""
    // Nothing chosen when a new list arrives: a combo box picks its first entry by itself.
    property bool startsEmpty: false

    signal picked(int index)

    textRole: "label"
    valueRole: "value"
    implicitHeight: Theme.touchTarget
    font.pixelSize: Theme.textMedium
    onActivated: (index) => root.picked(index)
    onCountChanged: if (root.startsEmpty) emptyAgain.restart()

    // The combo box sets its own index after this handler; the reset runs once it has.
    Timer {
        id: emptyAgain
        interval: 0
        onTriggered: root.currentIndex = -1
    }

    contentItem: PlainLabel {
        // Room for the caret at the end side.
        leftPadding: root.mirrored ? Theme.unit * 9 : Theme.space.m
        rightPadding: root.mirrored ? Theme.space.m : Theme.unit * 9
        text: root.currentIndex >= 0 ? root.displayText : root.placeholder
        color: root.currentIndex >= 0 ? Theme.white : Theme.gray
        font: root.font
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Text.AlignLeft
        elide: Text.ElideRight
    }

    indicator: Icon {
        x: root.mirrored ? Theme.space.m : root.width - width - Theme.space.m
        anchors.verticalCenter: parent.verticalCenter
        name: "caret-down"
        size: Theme.iconTiny
        color: root.currentIndex >= 0 ? Theme.white : Theme.dark
    }

    background: Rectangle {
        radius: Theme.radiusMedium
        color: root.currentIndex >= 0 ? Theme.main : Theme.white
        border.width: root.currentIndex >= 0 ? 0 : 1
        border.color: root.activeFocus ? Theme.main : Theme.border
    }

    delegate: ItemDelegate {
        id: option
        required property int index
        width: root.width
        highlighted: root.currentIndex === index
        // The list opens in the window's overlay, outside the page's mirroring.
        LayoutMirroring.enabled: root.mirrored
        LayoutMirroring.childrenInherit: true
        contentItem: PlainLabel {
            text: root.textAt(option.index)
            color: option.highlighted ? Theme.white : Theme.dark
            font.pixelSize: Theme.textMedium
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideRight
        }
        background: Rectangle {
            color: option.highlighted ? Theme.main : (option.down ? Theme.pressed : Theme.white)
        }
    }
}
