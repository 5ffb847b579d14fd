import QtQuick
import QtQuick.Layouts
import Orvanta

// One comment or reply: a round avatar, the name above the date, then the text. Replies sit
// on a light grey card.
Rectangle {
    id: root

    required property string avatar
    required property string name
    required property string date
    required property string content
    property bool reply: false

    implicitHeight: body.implicitHeight + 2 * Theme.space.m
    radius: Theme.radiusLarge
    color: root.reply ? Theme.page : Theme.white
    border.color: root.reply ? Theme.transparent : Theme.divider

    ColumnLayout {
        id: body
        x: Theme.space.m
        y: Theme.space.m
        width: parent.width - 2 * Theme.space.m
        spacing: Theme.space.s

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.space.s

            NetworkImage {
                Layout.preferredWidth: Theme.touchTarget
                Layout.preferredHeight: Theme.touchTarget
                source: root.avatar
                placeholder: "qrc:/Orvanta/assets/img/avatar.jpeg"
                RoundedCorners {
                    radius: Theme.touchTarget / 2
                    backdrop: root.color
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: Theme.space.xxs
                PlainLabel {
                    Layout.fillWidth: true
                    text: root.name
                    color: Theme.dark
                    font.pixelSize: Theme.textMedium
                    font.bold: true
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignLeft
                }
                PlainLabel {
                    Layout.fillWidth: true
                    text: root.date
                    color: Theme.gray
                    font.pixelSize: Theme.textSmall
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignLeft
                }
            }
        }
        PlainLabel {
            Layout.fillWidth: true
            text: root.content
            color: Theme.dark
            font.pixelSize: Theme.textBody
            wrapMode: Text.Wrap
            lineHeight: 1.3
            horizontalAlignment: Text.AlignLeft
        }
    }
}
