pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Orvanta

// The categories tab: one block per top-level category with its sub-categories as a row of
// tiles. The tree is loaded once per run.
Screen {
    id: root

    color: "white"

    CategoriesScreenModel {
        id: vm
    }

    Component.onCompleted: vm.start()

    StoreAppBar {
        id: bar
        anchors.top: parent.top
        width: parent.width
        z: 1
    }

    CatalogSkeleton {
        kind: "categories"
        anchors.top: bar.bottom
        anchors.topMargin: 16
        width: parent.width
        visible: vm.loading
    }

    ListView {
        id: blocks
        objectName: "categoryBlocks"
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        visible: !vm.loading
        clip: true
        topMargin: 12
        bottomMargin: 16
        spacing: 18
        model: vm.blocks

        delegate: Column {
            id: block
            required property var modelData
            width: blocks.width
            spacing: 10

            Item {
                width: parent.width
                height: 28

                Label {
                    anchors.left: parent.left
                    anchors.right: viewAll.visible ? viewAll.left : parent.right
                    anchors.leftMargin: 16
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    text: block.modelData.name
                    color: Config.dark_color
                    font.pixelSize: 16
                    font.bold: true
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignLeft
                }
                Label {
                    id: viewAll
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    visible: block.modelData.viewAll
                    text: Helpers.word("view_all")
                    color: Config.secColor
                    font.pixelSize: 13
                    font.bold: true
                    MouseArea {
                        anchors.fill: parent
                        anchors.margins: -8
                        onClicked: vm.openCategory(block.modelData.id)
                    }
                }
            }

            ListView {
                id: tiles
                width: parent.width
                height: 150
                orientation: ListView.Horizontal
                leftMargin: 16
                rightMargin: 16
                spacing: 10
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: block.modelData.tiles

                delegate: CategoryTile {
                    required property var modelData
                    tile: modelData
                    width: 112
                    height: tiles.height
                    onClicked: vm.openCategory(modelData.id)
                }
            }
        }
    }
}
