import QtQuick
import QtQuick.Controls
import Orvanta

// A slim bar over the shop as last seen: the shop could not be reached, with a button that
// tries again. Its words are built in where the shop's table lacks them: the table itself may
// be the stored one.
Rectangle {
    id: root
    readonly property int noticeHeight: 44        // the offline notice: one line and its button

    property bool busy: false

    signal retry()

    readonly property string message: {
        const own = HomeController.words["text_nonet"] ?? ""
        return own.length > 0 ? own : (Config.isFa ? "اتصال برقرار نیست" : "You are offline")
    }

    implicitHeight: root.noticeHeight
    color: Theme.offlineBar

    Icon {
        id: glyph
        anchors.left: parent.left
        anchors.leftMargin: Theme.space.l
        anchors.verticalCenter: parent.verticalCenter
        name: "wifi-slash"
        color: Theme.white
        size: Theme.iconSmall
    }

    PlainLabel {
        objectName: "offlineText"
        anchors.left: glyph.right
        anchors.leftMargin: Theme.space.s
        anchors.right: action.left
        anchors.rightMargin: Theme.space.s
        anchors.verticalCenter: parent.verticalCenter
        text: root.message
        color: Theme.white
        font.pixelSize: Theme.textBody
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignLeft
    }

    MouseArea {
        id: action
        objectName: "offlineRetry"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: Math.max(caption.implicitWidth, spinner.width) + Theme.unit * 7
        enabled: !root.busy
        cursorShape: Qt.PointingHandCursor
        Accessible.role: Accessible.Button
        Accessible.name: caption.text
        Accessible.onPressAction: root.retry()
        onClicked: root.retry()

        PlainLabel {
            id: caption
            anchors.centerIn: parent
            visible: !root.busy
            text: Config.isFa ? "تلاش دوباره" : "Try again"
            color: Theme.offlineAction
            font.pixelSize: Theme.textBody
            font.bold: true
        }
        BusyIndicator {
            id: spinner
            anchors.centerIn: parent
            width: Theme.iconLarge
            height: Theme.iconLarge
            visible: root.busy
            running: visible
        }
    }
}
