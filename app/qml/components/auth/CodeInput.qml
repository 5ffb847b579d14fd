pragma ComponentBehavior: Bound
import QtQuick
import Orvanta

// Five digit boxes, always left to right, over one hidden input that takes the keyboard and
// the platform's SMS autofill.
Item {
    id: root

    required property CodeEntry entry
    property string label

    implicitHeight: Theme.inputHeight + Theme.space.s
    implicitWidth: boxes.implicitWidth
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true
    Accessible.role: Accessible.EditableText
    Accessible.name: root.label

    function syncFromEntry(): void {
        if (input.text !== root.entry.code) {
            input.text = root.entry.code
        }
    }

    TextInput {
        id: input
        anchors.fill: parent
        opacity: 0
        maximumLength: 5
        inputMethodHints: Qt.ImhDigitsOnly | Qt.ImhNoPredictiveText
        validator: RegularExpressionValidator { regularExpression: /[0-9۰-۹٠-٩]{0,5}/ }
        onTextChanged: root.entry.setCode(text)
        Component.onCompleted: root.syncFromEntry()
    }

    Connections {
        target: root.entry
        function onCodeChanged(): void {
            root.syncFromEntry()
        }
    }

    Row {
        id: boxes
        anchors.centerIn: parent
        spacing: Theme.space.s

        Repeater {
            model: 5
            delegate: Rectangle {
                id: box
                required property int index
                readonly property bool current: input.activeFocus && index === Math.min(root.entry.code.length, 4)
                width: Theme.inputHeight
                height: Theme.inputHeight
                radius: Theme.radius
                color: Theme.white
                border.width: box.current ? 2 : 1
                border.color: box.current ? Theme.main : Theme.border

                PlainLabel {
                    anchors.centerIn: parent
                    text: root.entry.code.charAt(box.index)
                    color: Theme.dark
                    font.pixelSize: Theme.textDisplay
                    font.bold: true
                }
            }
        }
    }

    TapHandler {
        onTapped: input.forceActiveFocus()
    }
}
