pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvanta

// One review and its replies below it; a delegate of the reviews list.
Column {
    id: root

    readonly property int iconStar: 15

    required property string name
    // Vendor or purchaser; empty for anyone else.
    required property string tag
    required property string rate
    required property string date
    required property string content
    required property ValueRows replies

    spacing: Theme.space.s

    Rectangle {
        width: root.width
        height: card.implicitHeight + Theme.space.xl
        radius: Theme.radiusLarge
        color: Theme.white
        border.color: Theme.divider

        ColumnLayout {
            id: card
            x: Theme.space.m
            y: Theme.space.m
            width: parent.width - Theme.space.xl
            spacing: Theme.space.xs

            RowLayout {
                Layout.fillWidth: true
                PlainLabel {
                    Layout.fillWidth: true
                    text: root.name
                    color: Theme.dark
                    font.pixelSize: Theme.textMedium
                    font.bold: true
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignLeft
                }
                Rectangle {
                    visible: root.tag.length > 0
                    implicitWidth: tagText.implicitWidth + Theme.space.l
                    implicitHeight: tagText.implicitHeight + Theme.space.xs
                    radius: height / 2
                    color: Qt.rgba(Theme.sec.r, Theme.sec.g, Theme.sec.b, 0.12)
                    PlainLabel {
                        id: tagText
                        anchors.centerIn: parent
                        text: root.tag
                        color: Theme.sec
                        font.pixelSize: Theme.textTiny
                        font.bold: true
                    }
                }
            }
            Row {
                spacing: Theme.space.xs
                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "star"
                    bold: true
                    color: Theme.star
                    size: root.iconStar
                }
                PlainLabel {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.rate
                    color: Theme.dark
                    font.pixelSize: Theme.textSmall
                }
                Item { width: Theme.space.s; height: 1 }
                PlainLabel {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.date
                    color: Theme.gray
                    font.pixelSize: Theme.textSmall
                }
            }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 1
                color: Theme.placeholder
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

    Repeater {
        model: root.replies
        delegate: Rectangle {
            id: reply
            required property string name
            required property string date
            required property string content
            // Indented on the reading side.
            x: Config.isFa ? 0 : Theme.space.xl
            width: root.width - Theme.space.xl
            height: replyColumn.implicitHeight + Theme.unit * 5
            radius: Theme.radiusMedium
            color: Theme.replyBox

            ColumnLayout {
                id: replyColumn
                x: Theme.space.m
                y: Theme.space.s
                width: parent.width - Theme.space.xl
                spacing: Theme.space.xs
                PlainLabel {
                    Layout.fillWidth: true
                    text: reply.name
                    color: Theme.dark
                    font.pixelSize: Theme.textBody
                    font.bold: true
                    horizontalAlignment: Text.AlignLeft
                }
                PlainLabel {
                    Layout.fillWidth: true
                    text: reply.date
                    color: Theme.gray
                    font.pixelSize: Theme.textTiny
                    horizontalAlignment: Text.AlignLeft
                }
                PlainLabel {
                    Layout.fillWidth: true
                    text: reply.content
                    color: Theme.dark
                    font.pixelSize: Theme.textBody
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignLeft
                }
            }
        }
    }
}
