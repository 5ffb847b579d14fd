import QtQuick
import Orvanta

// The one entry to a product page: a spinner until the product is loaded, then the simple or
// the variable page with it.
Screen {
    id: root

    property string productId

    color: Theme.white

    function handleBack(): bool {
        const shown = page.item as Screen
        return shown ? shown.handleBack() : false
    }

    ProductModel {
        id: vm
        productId: root.productId
        onLoadingChanged: if (!vm.loading) page.setSource(vm.pageFile, { loader: vm })
    }

    Component.onCompleted: vm.start()

    // Until the page comes, and above all when it failed, the way back stays in sight.
    TitleBar {
        id: bar
        objectName: "productLoadingBar"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        visible: vm.isLoading
        onBackClicked: Navigator.back()
    }

    LoadingRetry {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: vm.isLoading
        failed: vm.failed
        onRetry: vm.start()
    }

    Loader {
        id: page
        anchors.fill: parent
    }
}
