import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanta

// The desktop's share sheet: copy the text, open it in the browser, or send it by e-mail.
Drawer {
    id: root

    property string text

    edge: Qt.BottomEdge
    width: parent ? parent.width : 400
    height: column.implicitHeight + 24

    background: Rectangle {
        color: "white"
        radius: 16
        // Only the top corners are rounded.
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: parent.radius
            color: "white"
        }
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 12
        spacing: 4
        LayoutMirroring.enabled: Config.is_fa
        LayoutMirroring.childrenInherit: true

        Label {
            Layout.fillWidth: true
            text: root.text
            elide: Text.ElideMiddle
            color: Config.gray_color
            horizontalAlignment: Text.AlignLeft
        }
        ItemDelegate {
            Layout.fillWidth: true
            text: Config.is_fa ? "کپی" : "Copy"
            icon.source: "image://icon/regular/copy/#292D32"
            onClicked: {
                PlatformServices.copyToClipboard(root.text)
                root.close()
            }
        }
        ItemDelegate {
            Layout.fillWidth: true
            visible: /^https?:\/\//.test(root.text)
            text: Config.is_fa ? "باز کردن در مرورگر" : "Open in browser"
            icon.source: "image://icon/regular/globe/#292D32"
            onClicked: {
                PlatformServices.openUrl(root.text, false)
                root.close()
            }
        }
        ItemDelegate {
            Layout.fillWidth: true
            text: Config.is_fa ? "ارسال با ایمیل" : "Send by e-mail"
            icon.source: "image://icon/regular/envelope/#292D32"
            onClicked: {
                PlatformServices.openUrl("mailto:?body=" + encodeURIComponent(root.text), true)
                root.close()
            }
        }
    }
}
