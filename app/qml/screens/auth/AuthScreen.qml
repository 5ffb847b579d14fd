import QtQuick
import QtQuick.Controls
import Orvanta

// The account tab, and where sign-in gates lead: the account screen while signed in, the
// sign-in screen otherwise.
Screen {
    id: root

    color: vm.signedIn ? Theme.page : Theme.white

    // Passed on from the screen shown: the sign-in screen's support row.
    readonly property var shown: body.item
    readonly property real chatClearance: shown?.chatClearance ?? 0

    AuthScreenModel {
        id: vm
        auth: AuthController
    }

    Loader {
        id: body
        objectName: "authBody"
        anchors.fill: parent
        anchors.leftMargin: vm.signedIn ? 0 : Theme.unit * 5
        anchors.rightMargin: vm.signedIn ? 0 : Theme.unit * 5
        source: Navigator.screenUrl(vm.body)
    }

    // Inside the home screen the home screen's own menu serves; pushed alone it has its own.
    ScreenDrawer {
        screen: root
        attached: vm.drawerAttached && root.StackView.view !== null
    }
}
