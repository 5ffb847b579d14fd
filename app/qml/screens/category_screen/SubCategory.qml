pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvanta

// One category: its gallery, its sub-categories and its products, page by page, in the
// chosen order. Reaching the end of the content asks for the next page.
Screen {
    id: root

    property string categoryId
    readonly property int spinnerSize: 36

    color: viewModel.isGrid ? Theme.divider : Theme.white

    SubCategoryModel {
        id: viewModel
        objectName: "subCategoryModel"
        catId: root.categoryId
    }

    Component.onCompleted: viewModel.start()

    TitleBar {
        id: bar
        anchors.top: parent.top
        width: parent.width
        z: 1
        color: Theme.main
        foreground: Theme.white
        centerTitle: true
        title: viewModel.loading ? "" : viewModel.catName
        onBackClicked: Navigator.back()

        ToolButton {
            objectName: "sortButton"
            Accessible.name: A11yText.sort
            onClicked: sortSheet.open()
            contentItem: Icon {
                name: "sort-ascending"
                color: Theme.white
                size: Theme.iconSize
            }
        }
        ToolButton {
            onClicked: viewModel.openSearch()
            Accessible.name: Helpers.word("search_in")
            contentItem: Icon {
                name: "magnifying-glass"
                color: Theme.white
                size: Theme.iconSize
            }
        }
    }

    CatalogSkeleton {
        kind: "listing"
        anchors.top: bar.bottom
        anchors.topMargin: Theme.space.l
        width: parent.width
        visible: viewModel.loading
    }

    RetryButton {
        anchors.centerIn: parent
        visible: viewModel.loading && viewModel.failed
        onClicked: viewModel.retry()
    }

    ProductListing {
        id: content
        objectName: "listing"
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        visible: !viewModel.loading
        clip: true
        products: viewModel.products
        grid: viewModel.isGrid
        bottomMargin: Theme.unit * 14

        onAtYEndChanged: if (atYEnd && contentHeight + topMargin > height) viewModel.reachedEnd()

        // The gallery and sub-categories scroll with the products: they sit in the
        // content's top margin.
        topMargin: header.height
        // Until the shopper scrolls, the view stays at its top while the header grows.
        property bool scrolled: false
        onMovementStarted: scrolled = true
        onTopMarginChanged: if (!scrolled) contentY = originY - topMargin

        SubCategoryHeader {
            id: header
            parent: content.contentItem
            y: -height
            width: content.width
            vm: viewModel
        }
    }

    BusyIndicator {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.space.m
        width: root.spinnerSize
        height: root.spinnerSize
        visible: viewModel.loadingMore && !viewModel.loading
        running: visible
        Material.accent: Theme.main
    }

    BottomSheet {
        id: sortSheet
        objectName: "sortSheet"

        Repeater {
            model: viewModel.sortOptions
            delegate: RadioButton {
                id: option
                required property string label
                required property string value
                objectName: "sortOption"
                x: Theme.space.m
                width: sortSheet.width - Theme.space.xl
                height: Theme.rowHeight
                text: option.label
                font.pixelSize: Theme.textLarge
                checked: option.value === viewModel.sort
                Material.accent: Theme.main
                onClicked: {
                    viewModel.chooseSort(option.value)
                    sortSheet.close()
                }
            }
        }
    }
}
