import QtQuick
import QtQuick.Layouts
import Orvanta

// One comment or reply: a round avatar, the name above the date, then the text. Replies sit
// on a light grey card.
Rectangle {
    id: root

    property var entry: ({})
    property bool reply: false

    implicitHeight: body.implicitHeight + 2 * Theme.gap12
    radius: Theme.radiusLarge
    color: root.reply ? Theme.page : Theme.white
    border.color: root.reply ? Theme.transparent : Theme.divider

    ColumnLayout {
        id: body
        x: Theme.gap12
        y: Theme.gap12
        width: parent.width - 2 * Theme.gap12
        spacing: Theme.gap8

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap10

            NetworkImage {
                Layout.preferredWidth: Theme.touchTarget
                Layout.preferredHeight: Theme.touchTarget
                source: root.entry.avatar ?? ""
                placeholder: "qrc:/Orvanta/assets/img/avatar.jpeg"
                RoundedCorners {
                    radius: Theme.touchTarget / 2
                    backdrop: root.color
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: Theme.gap2
                PlainLabel {
                    Layout.fillWidth: true
                    text: root.entry.name ?? ""
                    color: Theme.dark
                    font.pixelSize: Theme.textMedium
                    font.bold: true
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignLeft
                }
                PlainLabel {
                    Layout.fillWidth: true
                    text: root.entry.date ?? ""
                    color: Theme.gray
                    font.pixelSize: Theme.textSmall
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignLeft
                }
            }
        }
        PlainLabel {
            Layout.fillWidth: true
            text: root.entry.content ?? ""
            color: Theme.dark
            font.pixelSize: Theme.textBody
            wrapMode: Text.Wrap
            lineHeight: 1.3
            horizontalAlignment: Text.AlignLeft
        }
    }
}
