import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanta

// Tells the shopper a newer app exists. It closes only through its buttons: the first opens
// the update link, the second continues or, when the shop demands the update, closes the app.
Popup {
    id: root

    readonly property int dialogFallbackWidth: 340
    readonly property int dialogMaxWidth: 420

    property string title
    property string body
    property string linkTitle
    property string secondText

    signal linkClicked()
    signal secondClicked()

    modal: true
    closePolicy: Popup.NoAutoClose
    anchors.centerIn: Overlay.overlay
    width: Math.min(parent ? parent.width - Theme.unit * 12 : root.dialogFallbackWidth, root.dialogMaxWidth)
    padding: Theme.space.xl

    background: Rectangle {
        radius: Theme.radiusSheet
        color: Theme.white
    }

    contentItem: ColumnLayout {
        spacing: Theme.space.m
        LayoutMirroring.enabled: Config.isFa
        LayoutMirroring.childrenInherit: true

        PlainLabel {
            objectName: "updateTitle"
            Layout.fillWidth: true
            text: root.title
            color: Theme.dark
            font.pixelSize: Theme.textDisplay
            font.bold: true
            wrapMode: Text.Wrap
            // The title reads right to left in every language.
            LayoutMirroring.enabled: false
            horizontalAlignment: Text.AlignRight
        }

        Label {
            objectName: "updateBody"
            Layout.fillWidth: true
            text: root.body
            readonly property bool sanitized: true
            textFormat: Text.RichText
            Accessible.name: A11yText.plainText(text)
            color: Theme.dark
            font.pixelSize: Theme.textMedium
            lineHeight: 1.5
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: Theme.space.xs
            spacing: 0

            Item { Layout.fillWidth: true }
            DialogButton {
                objectName: "updateLink"
                text: root.linkTitle
                fill: Theme.main
                onClicked: root.linkClicked()
            }
            Item { Layout.fillWidth: true }
            DialogButton {
                objectName: "updateSecond"
                text: root.secondText
                fill: Theme.dark
                onClicked: root.secondClicked()
            }
            Item { Layout.fillWidth: true }
        }
    }

    component DialogButton: AbstractButton {
        id: button
        property color fill
        readonly property int minWidth: 110

        implicitWidth: Math.max(minWidth, implicitContentWidth + Theme.space.xxl)
        implicitHeight: 42
        background: Rectangle {
            radius: Theme.radiusMedium
            color: button.fill
            opacity: button.pressed ? 0.85 : 1
        }
        contentItem: PlainLabel {
            text: button.text
            color: Theme.white
            font.pixelSize: Theme.textMedium
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
}
