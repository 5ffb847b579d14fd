import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanta

// Tells the shopper a newer app exists. It closes only through its buttons: the first opens
// the update link, the second continues or, when the shop demands the update, closes the app.
Popup {
    id: root

    property string title
    property string body
    property string linkTitle
    property string secondText

    signal linkClicked()
    signal secondClicked()

    modal: true
    closePolicy: Popup.NoAutoClose
    anchors.centerIn: Overlay.overlay
    width: Math.min(parent ? parent.width - 48 : 340, 420)
    padding: 22

    background: Rectangle {
        radius: 16
        color: "white"
    }

    contentItem: ColumnLayout {
        spacing: 14
        LayoutMirroring.enabled: Config.is_fa
        LayoutMirroring.childrenInherit: true

        Label {
            objectName: "updateTitle"
            Layout.fillWidth: true
            text: root.title
            color: Config.dark_color
            font.pixelSize: 18
            font.bold: true
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
        }

        Label {
            objectName: "updateBody"
            Layout.fillWidth: true
            text: root.body
            textFormat: Text.RichText
            color: Config.dark_color
            font.pixelSize: 14
            lineHeight: 1.5
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 6
            spacing: 0

            Item { Layout.fillWidth: true }
            DialogButton {
                objectName: "updateLink"
                text: root.linkTitle
                fill: Config.mainColor
                onClicked: root.linkClicked()
            }
            Item { Layout.fillWidth: true }
            DialogButton {
                objectName: "updateSecond"
                text: root.secondText
                fill: Config.dark_color
                onClicked: root.secondClicked()
            }
            Item { Layout.fillWidth: true }
        }
    }

    component DialogButton: AbstractButton {
        id: button
        property color fill

        implicitWidth: Math.max(110, implicitContentWidth + 32)
        implicitHeight: 42
        background: Rectangle {
            radius: 10
            color: button.fill
            opacity: button.pressed ? 0.85 : 1
        }
        contentItem: Label {
            text: button.text
            color: "white"
            font.pixelSize: 14
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
}
