import QtQuick
import QtQuick.Controls
import Orvanta

// The frame of the ticket screens: a bar in the shop's main colour titled with the ticket word,
// the body, and optionally the "+" button that opens a new ticket.
Rectangle {
    id: root

    default property alias body: content.data
    property bool showAdd: false

    signal addClicked()

    color: AuthController.isLogin ? Theme.page : Theme.white

    TitleBar {
        id: bar
        anchors.top: parent.top
        width: parent.width
        color: Theme.main
        foreground: Theme.white
        centerTitle: true
        title: Helpers.word("ticket")
        onBackClicked: Navigator.back()
    }

    Item {
        id: content
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
    }

    RoundButton {
        objectName: "addTicket"
        visible: root.showAdd
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        anchors.margins: Theme.unit * 5
        width: Theme.touchTarget + Theme.space.m
        height: width
        Accessible.role: Accessible.Button
        Accessible.name: Helpers.word("new_ticket")
        onClicked: root.addClicked()
        background: Rectangle {
            radius: width / 2
            color: Theme.main
        }
        contentItem: Icon {
            name: "plus"
            size: Theme.iconSize
            color: Theme.white
        }
    }
}
