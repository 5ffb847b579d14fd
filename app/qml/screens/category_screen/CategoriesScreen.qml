pragma ComponentBehavior: Bound
import QtQuick
import Orvanta

// The categories tab: one block per top-level category with its sub-categories as a row of
// tiles. The tree is loaded once per run.
Screen {
    id: root

    readonly property int sectionTitleHeight: 28
    readonly property int tileWidth: 112
    readonly property int tileRowHeight: 150

    color: Theme.white

    CategoriesScreenModel {
        id: vm
        categories: CategoriesController
    }

    Component.onCompleted: vm.start()

    StoreAppBar {
        id: bar
        anchors.top: parent.top
        width: parent.width
        z: 1
    }

    // The tree as last seen, while the shop cannot be reached.
    OfflineNotice {
        id: notice
        objectName: "offlineNotice"
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: visible ? implicitHeight : 0
        visible: vm.offline && !vm.loading
        busy: vm.busy
        onRetry: vm.retry()
    }

    CatalogSkeleton {
        kind: "categories"
        anchors.top: bar.bottom
        anchors.topMargin: Theme.space.l
        width: parent.width
        visible: vm.loading
    }

    RetryButton {
        anchors.centerIn: parent
        visible: vm.loading && vm.failed
        onClicked: vm.retry()
    }

    ListView {
        id: blocks
        objectName: "categoryBlocks"
        anchors.top: notice.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        visible: !vm.loading
        clip: true
        topMargin: Theme.space.m
        // The last block scrolls clear of the home screen's chat button.
        bottomMargin: Theme.space.l + Theme.fabClearance
        spacing: Theme.space.l
        model: vm.blocks

        delegate: Column {
            id: block
            required property string categoryId
            required property string name
            required property bool viewAll
            required property ValueRows tiles
            width: blocks.width
            spacing: Theme.space.s

            Item {
                width: parent.width
                height: root.sectionTitleHeight

                PlainLabel {
                    anchors.left: parent.left
                    anchors.right: viewAllLink.visible ? viewAllLink.left : parent.right
                    anchors.leftMargin: Theme.space.l
                    anchors.rightMargin: Theme.space.s
                    anchors.verticalCenter: parent.verticalCenter
                    text: block.name
                    color: Theme.dark
                    font.pixelSize: Theme.textTitle
                    font.bold: true
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignLeft
                }
                PlainLabel {
                    id: viewAllLink
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.space.l
                    anchors.verticalCenter: parent.verticalCenter
                    visible: block.viewAll
                    text: Helpers.word("view_all")
                    Accessible.ignored: true
                    color: Theme.sec
                    font.pixelSize: Theme.textBody
                    font.bold: true
                    MouseArea {
                        Accessible.role: Accessible.Button
                        Accessible.name: Helpers.word("view_all") + " " + block.name
                        anchors.fill: parent
                        anchors.margins: -Theme.space.s
                        onClicked: vm.openCategory(block.categoryId)
                    }
                }
            }

            ListView {
                id: tileRow
                width: parent.width
                height: root.tileRowHeight
                orientation: ListView.Horizontal
                leftMargin: Theme.space.l
                rightMargin: Theme.space.l
                spacing: Theme.space.s
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: block.tiles

                delegate: CategoryTile {
                    id: tile
                    width: root.tileWidth
                    height: tileRow.height
                    onClicked: vm.openCategory(tile.categoryId)
                }
            }
        }
    }
}
