pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Orvanta

// A drop-down of labelled options ({value, label} maps); nothing chosen until `currentIndex`
// says so. The chosen item shows white on the shop's main colour.
ComboBox {
    id: root

    property string placeholder: ""

    signal picked(int index)

    textRole: "label"
    valueRole: "value"
    implicitHeight: 44
    font.pixelSize: 14
    onActivated: (index) => root.picked(index)

    contentItem: Label {
        leftPadding: 14
        rightPadding: 36
        text: root.currentIndex >= 0 ? root.displayText : root.placeholder
        color: root.currentIndex >= 0 ? "white" : Config.gray_color
        font: root.font
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Text.AlignLeft
        elide: Text.ElideRight
    }

    indicator: Icon {
        x: root.mirrored ? 12 : root.width - width - 12
        anchors.verticalCenter: parent.verticalCenter
        name: "caret-down"
        size: 16
        color: root.currentIndex >= 0 ? "white" : Config.dark_color
    }

    background: Rectangle {
        radius: 10
        color: root.currentIndex >= 0 ? Config.mainColor : "white"
        border.width: root.currentIndex >= 0 ? 0 : 1
        border.color: root.activeFocus ? Config.mainColor : "#D5D7DB"
    }

    delegate: ItemDelegate {
        id: option
        required property int index
        required property var modelData
        width: root.width
        highlighted: root.currentIndex === index
        contentItem: Label {
            text: option.modelData.label
            color: option.highlighted ? "white" : Config.dark_color
            font.pixelSize: 14
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideRight
        }
        background: Rectangle {
            color: option.highlighted ? Config.mainColor : (option.down ? "#F0F0F1" : "white")
        }
    }
}
