pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanta

// One review ({name, tag, rate, date, content, replies}) and its replies below it.
Column {
    id: root

    property var review: ({})

    spacing: 8

    Rectangle {
        width: root.width
        height: card.implicitHeight + 24
        radius: 12
        color: "white"
        border.color: "#ECEDEE"

        ColumnLayout {
            id: card
            x: 12
            y: 12
            width: parent.width - 24
            spacing: 6

            RowLayout {
                Layout.fillWidth: true
                Label {
                    Layout.fillWidth: true
                    text: root.review.name ?? ""
                    color: Config.dark_color
                    font.pixelSize: 14
                    font.bold: true
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignLeft
                }
                Rectangle {
                    visible: (root.review.tag ?? "").length > 0
                    implicitWidth: tagText.implicitWidth + 16
                    implicitHeight: tagText.implicitHeight + 6
                    radius: height / 2
                    color: Qt.rgba(Config.secColor.r, Config.secColor.g, Config.secColor.b, 0.12)
                    Label {
                        id: tagText
                        anchors.centerIn: parent
                        text: root.review.tag ?? ""
                        color: Config.secColor
                        font.pixelSize: 11
                        font.bold: true
                    }
                }
            }
            Row {
                spacing: 4
                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "star"
                    bold: true
                    color: "#FFB300"
                    size: 15
                }
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.review.rate ?? ""
                    color: Config.dark_color
                    font.pixelSize: 12
                }
                Item { width: 8; height: 1 }
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.review.date ?? ""
                    color: Config.gray_color
                    font.pixelSize: 12
                }
            }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 1
                color: "#EEEFF1"
            }
            Label {
                Layout.fillWidth: true
                text: root.review.content ?? ""
                color: Config.dark_color
                font.pixelSize: 13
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
            x: Config.is_fa ? 0 : 24
            width: root.width - 24
            height: replyColumn.implicitHeight + 20
            radius: 10
            color: "#F3F4F6"

            ColumnLayout {
                id: replyColumn
                x: 12
                y: 10
                width: parent.width - 24
                spacing: 4
                Label {
                    Layout.fillWidth: true
                    text: reply.modelData.name ?? ""
                    color: Config.dark_color
                    font.pixelSize: 13
                    font.bold: true
                    horizontalAlignment: Text.AlignLeft
                }
                Label {
                    Layout.fillWidth: true
                    text: reply.modelData.date ?? ""
                    color: Config.gray_color
                    font.pixelSize: 11
                    horizontalAlignment: Text.AlignLeft
                }
                Label {
                    Layout.fillWidth: true
                    text: reply.modelData.content ?? ""
                    color: Config.dark_color
                    font.pixelSize: 13
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignLeft
                }
            }
        }
    }
}
