import QtQuick
import QtQuick.Controls
import Orvanta

// The main screen: the selected tab's screen above the bottom bar, the side menu, the live-chat
// button; a white page with the update dialog while the version check holds the shopper.
Screen {
    id: root

    // Right after the splash: the screen grows into place.
    property bool scaleIn
    readonly property int tab: HomeController.tab
    // The tab's screen: it may pin actions to its bottom edge (`chatClearance` high), which the
    // chat button then floats above.
    readonly property var tabScreen: body.item

    function handleBack(): bool {
        return vm.back()
    }

    color: Theme.white

    HomeScreenModel {
        id: vm
        home: HomeController
        auth: AuthController
        shopStart: ShopStart
        links: IncomingLinks
    }

    Component.onCompleted: {
        vm.start()
        if (root.scaleIn) {
            entrance.start()
        }
    }

    // After the full-screen splash the home screen grows into place.
    transform: Scale {
        id: zoom
        origin.x: root.width / 2
        origin.y: root.height / 2
    }
    NumberAnimation {
        id: entrance
        target: zoom
        properties: "xScale,yScale"
        from: 0
        to: 1
        duration: 1000
        easing.type: Easing.OutCubic
    }

    Item {
        id: content
        objectName: "homeContent"
        anchors.fill: parent
        visible: !vm.appCheck

        TapHandler {
            onTapped: vm.hideKeyboard()
        }

        Loader {
            id: body
            objectName: "tabBody"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: bar.top
            source: vm.tabFiles[root.tab]
        }

        AnimatedBottomBar {
            id: bar
            objectName: "bottomBar"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            items: [
                { label: vm.tabLabels[HomeController.Home], icon: "house" },
                { label: vm.tabLabels[HomeController.Categories], icon: "squares-four" },
                { label: vm.tabLabels[HomeController.Cart], icon: "shopping-cart" },
                { label: vm.tabLabels[HomeController.Account], icon: "user" }
            ]
            currentIndex: root.tab
            badgeIndex: HomeController.Cart
            badgeVisible: AuthController.isLogin
            badgeCount: CartController.itemCount
            onSelected: index => vm.selectTab(index)
        }

        RoundButton {
            objectName: "chatButton"
            Accessible.name: A11yText.chat
            visible: vm.showChat
            width: Theme.fabSize
            height: Theme.fabSize
            anchors.bottom: bar.top
            anchors.bottomMargin: Theme.space.l + (root.tabScreen?.chatClearance ?? 0)
            anchors.left: vm.chatAtEnd ? undefined : parent.left
            anchors.right: vm.chatAtEnd ? parent.right : undefined
            anchors.leftMargin: Theme.space.l
            anchors.rightMargin: Theme.space.l
            onClicked: vm.openChat()

            background: Rectangle {
                radius: width / 2
                color: Theme.chat
            }
            contentItem: Image {
                source: "qrc:/Orvanta/assets/img/goftino.png"
                sourceSize.width: 64
                fillMode: Image.PreserveAspectFit
            }
        }
    }

    ScreenDrawer {
        screen: root
        attached: vm.shopOpen
    }

    // Built only when a version check holds the shopper, from its file so that a start that
    // shows no dialog does not load it either.
    Loader {
        id: update
        // The dialog takes its width from here.
        anchors.fill: parent
        active: vm.updateDialog
        source: "../../components/shell/UpdateDialog.qml"
        onLoaded: (update.item as Popup).open()
    }
    Binding { target: update.item; property: "title"; value: vm.updateTitle; when: update.item !== null }
    Binding { target: update.item; property: "body"; value: vm.updateBody; when: update.item !== null }
    Binding { target: update.item; property: "linkTitle"; value: vm.updateLinkTitle; when: update.item !== null }
    Binding { target: update.item; property: "secondText"; value: vm.secondButtonText; when: update.item !== null }
    Connections {
        target: update.item
        function onLinkClicked(): void {
            vm.openUpdateLink()
        }
        function onSecondClicked(): void {
            vm.secondButton()
        }
    }
}
