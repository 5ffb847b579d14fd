import QtQuick
import QtQuick.Controls
import Orvanta

// The side menu of a screen that offers it: slides in from the reading side, opens on the
// app bar's request while its screen is on top, and closes when an entry leads elsewhere, when
// its screen stops being on top, on a tap outside it and on back.
Drawer {
    id: root

    readonly property int drawerMaxWidth: 320

    required property Item screen
    property bool attached: true
    readonly property bool onTop: screen.StackView.status === StackView.Active

    edge: Config.isFa ? Qt.RightEdge : Qt.LeftEdge
    width: Math.min(screen.width * 0.8, root.drawerMaxWidth)
    height: screen.height
    interactive: attached && menu.status === Loader.Ready && onTop
    // Escape reaches the open menu, not the screen beneath it.
    focus: true

    // A menu left open over the screen pushed above it could no longer be closed: it is no
    // longer interactive once its screen is covered.
    onOnTopChanged: {
        if (!onTop) {
            close()
        }
    }
    onAttachedChanged: {
        if (!attached) {
            close()
        }
    }
    onAboutToShow: SideMenu.shown = true
    onClosed: SideMenu.shown = false
    Component.onDestruction: {
        if (visible) {
            SideMenu.shown = false
        }
    }

    // Built a piece at a time once the screen's first frame is out: the menu is not on it, and
    // loading its file loads modules (the avatar's effects) that frame does not need.
    property bool framed: false
    OnScreen {
        id: seen
        // Watched only until then: the watch runs every frame.
        target: root.framed ? null : root.screen
    }
    Timer {
        interval: 0
        running: seen.shown && !root.framed
        onTriggered: root.framed = true
    }

    // The mouse's back button pressed over the menu itself: the window's own back handler lies
    // beneath the menu and never hears it.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.BackButton
        onClicked: root.close()
    }

    Loader {
        id: menu
        objectName: "sideMenu"
        anchors.fill: parent
        active: root.attached && root.framed
        asynchronous: true
        source: active ? Navigator.screenUrl(Screens.Drawer) : ""
    }

    Connections {
        target: SideMenu
        function onOpenRequested(): void {
            // A menu still being built is finished now: the shopper asked for it.
            menu.asynchronous = false
            root.framed = true
            if (root.interactive) {
                root.open()
            }
        }
        function onCloseRequested(): void {
            root.close()
        }
    }
}
