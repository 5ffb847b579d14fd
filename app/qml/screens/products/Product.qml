import QtQuick
import Orvanta

// The one entry to a product page: a spinner until the product is loaded, then the simple or
// the variable page with it.
Screen {
    id: root

    color: Theme.white

    function handleBack(): bool {
        const shown = page.item as Screen
        return shown ? shown.handleBack() : false
    }

    ProductModel {
        id: vm
        productId: root.args.id
        onLoadingChanged: if (!vm.loading) page.setSource(vm.pageFile, { args: { loader: vm } })
    }

    Component.onCompleted: vm.start()

    LoadingRetry {
        anchors.fill: parent
        visible: vm.isLoading
        failed: vm.failed
        onRetry: vm.start()
    }

    Loader {
        id: page
        anchors.fill: parent
    }
}
