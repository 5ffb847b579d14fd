import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanta

// One ticket of the list: its number in a circle, its subject, and when it was opened; a
// delegate of the tickets list.
ItemDelegate {
    id: root

    required property string ticketId
    required property string subject
    required property string date

    implicitHeight: Theme.touchTarget + 2 * Theme.space.m
    padding: Theme.space.m
    Accessible.role: Accessible.Button
    Accessible.name: root.subject + " " + root.date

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
                text: root.ticketId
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
            text: root.subject
            color: Theme.dark
            font.pixelSize: Theme.textMedium
            font.bold: true
            elide: Text.ElideRight
            maximumLineCount: 1
            horizontalAlignment: Text.AlignLeft
        }
        PlainLabel {
            Layout.maximumWidth: root.availableWidth * 0.4
            text: root.date
            color: Theme.gray
            font.pixelSize: Theme.textSmall
            elide: Text.ElideRight
        }
    }
}
