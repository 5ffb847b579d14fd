import QtQuick
import QtQuick.Controls
import Orvanta

// A labelled text field of the ticket forms on a white strip, with its rule's message below.
// `maxLines` 0 lets the field grow with its text.
Column {
    id: root

    property alias text: field.text
    property string hint
    property int maxLines: 0
    property string error

    spacing: Theme.space.xs

    Rectangle {
        width: root.width
        height: root.maxLines > 0 ? scroller.height + Theme.space.s : field.implicitHeight + Theme.space.s
        color: Theme.white

        ScrollView {
            id: scroller
            anchors.fill: parent
            anchors.margins: Theme.space.xs
            height: root.maxLines > 0 ? Math.min(field.implicitHeight, field.font.pixelSize * 1.5 * root.maxLines + field.topPadding + field.bottomPadding) : field.implicitHeight

            TextArea {
                id: field
                placeholderText: root.hint
                Accessible.role: Accessible.EditableText
                Accessible.name: root.hint
                wrapMode: TextEdit.Wrap
                font.pixelSize: Theme.textMedium
                placeholderTextColor: Theme.mutedText
                horizontalAlignment: TextEdit.AlignLeft
                background: Rectangle {
                    color: Theme.white
                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: field.activeFocus ? Theme.lineFocus : Theme.lineThin
                        color: root.error.length > 0 ? Theme.danger : (field.activeFocus ? Theme.main : Theme.border)
                    }
                }
                // A tap that lands just before the last character belongs at the end.
                TapHandler {
                    onTapped: field.cursorPosition = TextCaret.afterTap(field.cursorPosition, field.length)
                }
            }
        }
    }

    PlainLabel {
        width: root.width
        visible: root.error.length > 0
        text: root.error
        color: Theme.danger
        font.pixelSize: Theme.textSmall
        horizontalAlignment: Text.AlignLeft
    }
}
