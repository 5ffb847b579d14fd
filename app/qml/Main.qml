pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvanta

// The app shell: one window, one stack mirrored from Navigator, snackbars on top.
ApplicationWindow {
    id: root

    width: Theme.windowWidth
    height: Theme.windowHeight
    visible: true
    title: Config.appName
    font.family: Config.fontFamily
    Material.theme: Material.System

    function handleBack(): void {
        if (SideMenu.takeBack()) {
            return
        }
        if (!Navigator.screenTookBack(stack.currentItem)) {
            Navigator.back()
        }
    }

    // The screen's arguments arrive as its typed properties, named by the route table.
    function screenFor(screen: int, properties: var): var {
        const component = Qt.createComponent(Navigator.screenUrl(screen))
        if (component.status !== Component.Ready) {
            console.warn("cannot open screen", screen, component.errorString())
            return null
        }
        return { item: component, properties: properties }
    }

    // The screens leave the accessibility tree while a side menu, dialog or sheet is open.
    A11yCurtain {
        anchors.fill: parent
        Accessible.role: Accessible.Pane

        StackView {
            id: stack
            anchors.fill: parent
            focus: true

            // Fade by default; the platform's own slide for routes pushed that way.
            property bool platformPush: false

            pushEnter: platformPush ? slideIn : fadeIn
            pushExit: platformPush ? slideOut : stayOut
            popEnter: stayIn
            popExit: platformPush ? slideBack : fadeOut
            replaceEnter: fadeIn
            replaceExit: fadeOut

            Transition {
                id: fadeIn
                NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 250 }
            }
            Transition {
                id: fadeOut
                NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 250 }
            }
            Transition {
                id: stayIn
                NumberAnimation { property: "opacity"; to: 1; duration: 0 }
            }
            Transition {
                id: stayOut
                PauseAnimation { duration: 250 }
            }
            Transition {
                id: slideIn
                XAnimator { from: (Config.isFa ? -1 : 1) * stack.width; to: 0; duration: 300; easing.type: Easing.OutCubic }
            }
            Transition {
                id: slideOut
                XAnimator { from: 0; to: (Config.isFa ? 1 : -1) * stack.width / 3; duration: 300; easing.type: Easing.OutCubic }
            }
            Transition {
                id: slideBack
                XAnimator { from: 0; to: (Config.isFa ? -1 : 1) * stack.width; duration: 300; easing.type: Easing.InCubic }
            }

            Keys.onEscapePressed: root.handleBack()
            Keys.onBackPressed: root.handleBack()
        }
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.BackButton
        onClicked: root.handleBack()
    }

    Connections {
        target: Navigator
        function onPushed(screen: int, properties: var, transition: int): void {
            const s = root.screenFor(screen, properties)
            if (s) {
                stack.platformPush = transition === Navigator.Platform
                stack.push(s.item, s.properties)
            }
        }
        function onReplaced(screen: int, properties: var): void {
            const s = root.screenFor(screen, properties)
            if (s) {
                stack.replace(s.item, s.properties)
            }
        }
        function onCleared(screen: int, properties: var): void {
            const s = root.screenFor(screen, properties)
            if (s) {
                // Every screen goes, and the new one fades in over the last.
                stack.replace(null, s.item, s.properties)
            }
        }
        function onPopped(): void {
            stack.pop()
        }
        function onBackRequested(): void {
            root.handleBack()
        }
    }

    SnackbarHost {
        anchors.fill: parent
    }

    // Made from their files on first use: naming their types here would load their modules
    // (the dialogs among them) before the first frame.
    property QtObject shareSheet: null
    property QtObject fileDialog: null

    function makeOnce(file: string, parent: QtObject): QtObject {
        const component = Qt.createComponent(file)
        if (component.status !== Component.Ready) {
            console.warn("cannot make", file, component.errorString())
            return null
        }
        return component.createObject(parent)
    }

    Connections {
        target: PlatformBridge
        function onShareRequested(text: string): void {
            if (!root.shareSheet) {
                root.shareSheet = root.makeOnce("components/shell/ShareSheet.qml", root.contentItem)
            }
            root.shareSheet.text = text
            root.shareSheet.open()
        }
        function onFilePickRequested(extensions: list<string>): void {
            if (!root.fileDialog) {
                root.fileDialog = root.makeOnce("components/shell/FilePickDialog.qml", root)
            }
            root.fileDialog.nameFilters = ["(" + extensions.map(e => "*." + e).join(" ") + ")"]
            root.fileDialog.open()
        }
    }

    // The gallery starts the shell empty and opens screens itself.
    property bool opensSplash: true

    Component.onCompleted: {
        if (opensSplash) {
            Navigator.push(Screens.Splash, {})
        }
    }
}
