pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvanta

// One review ({name, tag, rate, date, content, replies}) and its replies below it.
Column {
    id: root

    property var review: ({})

    spacing: Theme.gap8

    Rectangle {
        width: root.width
        height: card.implicitHeight + Theme.gap24
        radius: Theme.radiusLarge
        color: Theme.white
        border.color: Theme.divider

        ColumnLayout {
            id: card
            x: Theme.gap12
            y: Theme.gap12
            width: parent.width - Theme.gap24
            spacing: Theme.gap6

            RowLayout {
                Layout.fillWidth: true
                PlainLabel {
                    Layout.fillWidth: true
                    text: root.review.name ?? ""
                    color: Theme.dark
                    font.pixelSize: Theme.textMedium
                    font.bold: true
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignLeft
                }
                Rectangle {
                    visible: (root.review.tag ?? "").length > 0
                    implicitWidth: tagText.implicitWidth + Theme.gap16
                    implicitHeight: tagText.implicitHeight + Theme.gap6
                    radius: height / 2
                    color: Qt.rgba(Theme.sec.r, Theme.sec.g, Theme.sec.b, 0.12)
                    PlainLabel {
                        id: tagText
                        anchors.centerIn: parent
                        text: root.review.tag ?? ""
                        color: Theme.sec
                        font.pixelSize: Theme.textTiny
                        font.bold: true
                    }
                }
            }
            Row {
                spacing: Theme.gap4
                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "star"
                    bold: true
                    color: Theme.star
                    size: Theme.iconStar
                }
                PlainLabel {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.review.rate ?? ""
                    color: Theme.dark
                    font.pixelSize: Theme.textSmall
                }
                Item { width: Theme.gap8; height: 1 }
                PlainLabel {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.review.date ?? ""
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
                text: root.review.content ?? ""
                color: Theme.dark
                font.pixelSize: Theme.textBody
                wrapMode: Text.Wrap
                lineHeight: 1.3
                horizontalAlignment: Text.AlignLeft
            }
        }
    }

    Repeater {
        model: root.review.replies ?? []
        delegate: Rectangle {
            id: reply
            required property var modelData
            // Indented on the reading side.
            x: Config.isFa ? 0 : Theme.gap24
            width: root.width - Theme.gap24
            height: replyColumn.implicitHeight + Theme.gap20
            radius: Theme.radiusMedium
            color: Theme.replyBox

            ColumnLayout {
                id: replyColumn
                x: Theme.gap12
                y: Theme.gap10
                width: parent.width - Theme.gap24
                spacing: Theme.gap4
                PlainLabel {
                    Layout.fillWidth: true
                    text: reply.modelData.name ?? ""
                    color: Theme.dark
                    font.pixelSize: Theme.textBody
                    font.bold: true
                    horizontalAlignment: Text.AlignLeft
                }
                PlainLabel {
                    Layout.fillWidth: true
                    text: reply.modelData.date ?? ""
                    color: Theme.gray
                    font.pixelSize: Theme.textTiny
                    horizontalAlignment: Text.AlignLeft
                }
                PlainLabel {
                    Layout.fillWidth: true
                    text: reply.modelData.content ?? ""
                    color: Theme.dark
                    font.pixelSize: Theme.textBody
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignLeft
                }
            }
        }
    }
}
