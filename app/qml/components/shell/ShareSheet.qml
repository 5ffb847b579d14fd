import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanta

// The desktop's share sheet: copy the text, open it in the browser, or send it by e-mail.
Drawer {
    id: root

    property string text

    edge: Qt.BottomEdge
    width: parent ? parent.width : Theme.windowWidth
    height: column.implicitHeight + Theme.space.xl

    background: Rectangle {
        color: Theme.white
        radius: Theme.radiusSheet
        // Only the top corners are rounded.
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: parent.radius
            color: Theme.white
        }
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: Theme.space.m
        spacing: Theme.space.xs
        LayoutMirroring.enabled: Config.isFa
        LayoutMirroring.childrenInherit: true

        PlainLabel {
            Layout.fillWidth: true
            text: root.text
            elide: Text.ElideMiddle
            color: Theme.gray
            horizontalAlignment: Text.AlignLeft
        }
        ItemDelegate {
            Layout.fillWidth: true
            text: Config.isFa ? "کپی" : "Copy"
            icon.source: IconSource.url("copy", false, Theme.ink)
            onClicked: {
                PlatformServices.copyToClipboard(root.text)
                root.close()
            }
        }
        ItemDelegate {
            Layout.fillWidth: true
            visible: /^https?:\/\//.test(root.text)
            text: Config.isFa ? "باز کردن در مرورگر" : "Open in browser"
            icon.source: IconSource.url("globe", false, Theme.ink)
            onClicked: {
                PlatformServices.openUrl(root.text, false)
                root.close()
            }
        }
        ItemDelegate {
            Layout.fillWidth: true
            text: Config.isFa ? "ارسال با ایمیل" : "Send by e-mail"
            icon.source: IconSource.url("envelope", false, Theme.ink)
            onClicked: {
                PlatformServices.openUrl("mailto:?body=" + encodeURIComponent(root.text), true)
                root.close()
            }
        }
    }
}
