import QtQuick
import QtQuick.Controls
import Orvanta

// The side menu of an account screen, opened by a swipe from the start edge while the screen
// is on top.
Drawer {
    id: root

    required property Item screen

    edge: Config.is_fa ? Qt.RightEdge : Qt.LeftEdge
    width: Math.min(screen.width * 0.8, Theme.drawerWidth)
    height: screen.height
    interactive: menu.status === Loader.Ready && screen.StackView.status === StackView.Active

    Loader {
        id: menu
        anchors.fill: parent
        active: String(Navigator.screenUrl("DrawerScreen")).length > 0
        source: Navigator.screenUrl("DrawerScreen")
    }
}
