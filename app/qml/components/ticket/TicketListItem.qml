import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanta

// One ticket of the list: its number in a circle, its subject, and when it was opened.
ItemDelegate {
    id: root

    property var ticket: ({})

    implicitHeight: Theme.touchTarget + 2 * Theme.space.m
    padding: Theme.space.m
    Accessible.role: Accessible.Button
    Accessible.name: (root.ticket.subject ?? "") + " " + (root.ticket.date_qustion ?? "")

    background: Rectangle {
        radius: Theme.radiusLarge
        color: root.down ? Theme.pressed : Theme.white
        border.color: Theme.divider
    }

    contentItem: RowLayout {
        spacing: Theme.space.m
        Rectangle {
            Layout.preferredWidth: Theme.touchTarget
            Layout.preferredHeight: Theme.touchTarget
            radius: width / 2
            color: Theme.sec
            PlainLabel {
                anchors.fill: parent
                anchors.margins: Theme.space.xxs
                text: root.ticket.ticket_id ?? ""
                color: Theme.white
                font.pixelSize: Theme.textSmall
                font.bold: true
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.space.s
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
            }
        }
        PlainLabel {
            Layout.fillWidth: true
            text: root.ticket.subject ?? ""
            color: Theme.dark
            font.pixelSize: Theme.textMedium
            font.bold: true
            elide: Text.ElideRight
            maximumLineCount: 1
            horizontalAlignment: Text.AlignLeft
        }
        PlainLabel {
            Layout.maximumWidth: root.availableWidth * 0.4
            text: root.ticket.date_qustion ?? ""
            color: Theme.gray
            font.pixelSize: Theme.textSmall
            elide: Text.ElideRight
        }
    }
}
