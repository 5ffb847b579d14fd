pragma ComponentBehavior: Bound
import QtQuick
import Orvanta

// The shopper's favourite products as product rows.
Screen {
    id: root

    color: Theme.white

    FavoritesScreenModel {
        id: vm
        account: MyAccountController
        objectName: "favoritesModel"
    }

    Component.onCompleted: vm.start()

    TitleBar {
        id: bar
        color: Theme.main
        foreground: Theme.white
        centerTitle: true
        anchors.top: parent.top
        width: parent.width
        z: 1
        title: Helpers.word("favorites")
        onBackClicked: Navigator.back()
    }

    LoadingRetry {
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        visible: vm.state !== ScreenLoad.Loaded
        failed: vm.state === ScreenLoad.Failed
        onRetry: vm.start()
    }

    ListView {
        id: list
        objectName: "favoritesList"
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        visible: vm.state === ScreenLoad.Loaded && count > 0
        clip: true
        model: vm.products
        delegate: ProductRow {
            width: list.width
        }
    }

    PlainLabel {
        objectName: "noFavorites"
        anchors.centerIn: list
        visible: vm.state === ScreenLoad.Loaded && list.count === 0
        text: Helpers.word("no_favorites")
        color: Theme.main
        font.pixelSize: Theme.textLarge
        font.bold: true
    }

    ScreenDrawer {
        screen: root
    }
}
