import QtQuick
import Orvanta

// One ticket as a conversation, with a box for a further reply. Signed out, the sign-in
// screen takes the conversation's place.
Screen {
    id: root

    // The ticket as the list read it.
    property var ticket

    TicketTemplate {
        anchors.fill: parent

        Loader {
            id: gate
            objectName: "conversationGate"
            anchors.fill: parent
            anchors.leftMargin: AuthController.isLogin ? 0 : Theme.unit * 5
            anchors.rightMargin: AuthController.isLogin ? 0 : Theme.unit * 5

            // The ticket is handed over before the conversation starts loading.
            function open(): void {
                if (AuthController.isLogin) {
                    setSource("qrc:/Orvanta/qml/components/ticket/ChatBox.qml", { ticket: root.ticket })
                } else {
                    source = Navigator.screenUrl(Screens.Auth)
                }
            }

            Component.onCompleted: open()

            Connections {
                target: AuthController
                function onIsLoginChanged(): void {
                    gate.open()
                }
            }
        }
    }

    // A guest of a shop closed to guests gets no menu.
    ScreenDrawer {
        screen: root
        attached: AuthController.isLogin || !AuthController.requireAuthApp
    }
}
