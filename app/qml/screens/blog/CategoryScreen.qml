pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanta

// One blog category: its name, its sub-categories and its posts as a grid or a list.
Screen {
    id: root

    property string categoryId
    readonly property int subCategoryCard: 96

    color: Theme.page

    CategoryScreenModel {
        id: vm
        objectName: "blogCategoryModel"
        catId: root.categoryId
    }

    Component.onCompleted: vm.start()

    TitleBar {
        id: bar
        anchors.top: parent.top
        width: parent.width
        centerTitle: true
        title: vm.loading ? "" : vm.name
        onBackClicked: Navigator.back()
    }

    Flickable {
        id: list
        objectName: "blogCategoryList"
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        contentHeight: vm.loading ? height : page.implicitHeight
        boundsBehavior: Flickable.DragOverBounds

        onDragEnded: if (verticalOvershoot < -72) vm.refresh()

        LoadingRetry {
            width: list.width
            height: list.height
            visible: vm.loading
            failed: vm.failed
            onRetry: vm.start()
        }

        Column {
            id: page
            width: list.width
            visible: !vm.loading
            spacing: Theme.space.m
            topPadding: vm.refreshing ? Theme.touchTarget : Theme.space.m
            bottomPadding: Theme.space.xl

            RowLayout {
                x: Theme.space.l
                width: parent.width - 2 * Theme.space.l
                spacing: Theme.space.xs

                BlogHeading {
                    Layout.fillWidth: true
                    title: vm.name
                    markerLight: Theme.gray
                }
                ToolButton {
                    objectName: "gridButton"
                    Accessible.role: Accessible.Button
                    Accessible.name: Helpers.word("grid_view")
                    onClicked: vm.layout = CategoryScreenModel.Grid
                    contentItem: Icon {
                        name: "squares-four"
                        size: Theme.iconSize
                        color: vm.layout === CategoryScreenModel.Grid ? Theme.main : Theme.gray
                    }
                }
                ToolButton {
                    objectName: "listButton"
                    Accessible.role: Accessible.Button
                    Accessible.name: Helpers.word("list_view")
                    onClicked: vm.layout = CategoryScreenModel.List
                    contentItem: Icon {
                        name: "list-bullets"
                        size: Theme.iconSize
                        color: vm.layout === CategoryScreenModel.List ? Theme.main : Theme.gray
                    }
                }
                PlainLabel {
                    visible: vm.countText.length > 0
                    text: vm.countText
                    color: Theme.gray
                    font.pixelSize: Theme.textSmall
                }
            }

            ListView {
                id: children
                objectName: "blogChildren"
                visible: vm.children.count > 0
                width: parent.width
                // A card: its square picture, a gap and one line of its name, in the padding.
                readonly property real cardHeight: root.subCategoryCard + Theme.space.xs + Math.ceil(childLine.height)
                height: visible ? cardHeight : 0
                orientation: ListView.Horizontal
                spacing: Theme.space.s
                leftMargin: Theme.space.l
                rightMargin: Theme.space.l
                clip: true
                model: vm.children
                delegate: ItemDelegate {
                    id: child
                    required property string categoryId
                    required property string name
                    required property string img
                    width: root.subCategoryCard
                    height: children.cardHeight
                    padding: Theme.space.xs
                    Accessible.role: Accessible.Button
                    Accessible.name: child.name
                    onClicked: vm.openChild(child.categoryId)
                    background: Rectangle {
                        radius: Theme.radiusLarge
                        color: child.down ? Theme.pressed : Theme.white
                        border.color: Theme.divider
                    }
                    contentItem: Column {
                        spacing: Theme.space.xs
                        NetworkImage {
                            width: parent.width
                            height: parent.width
                            source: child.img
                            RoundedCorners {
                                radius: Theme.radius
                                backdrop: Theme.white
                            }
                        }
                        PlainLabel {
                            width: parent.width
                            height: Math.ceil(childLine.height)
                            text: child.name
                            color: Theme.dark
                            font.pixelSize: Theme.textSmall
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            horizontalAlignment: Text.AlignHCenter
                        }
                    }
                }
            }

            FontMetrics {
                id: childLine
                font.family: Config.fontFamily
                font.pixelSize: Theme.textSmall
            }

            Flow {
                objectName: "blogGrid"
                visible: vm.layout === CategoryScreenModel.Grid
                x: Theme.space.s
                width: parent.width - 2 * Theme.space.s
                Repeater {
                    model: vm.layout === CategoryScreenModel.Grid ? vm.posts : []
                    delegate: PostViewGrid {
                        width: (page.width - 2 * Theme.space.s) / 2
                    }
                }
            }

            Column {
                objectName: "blogRows"
                visible: vm.layout === CategoryScreenModel.List
                x: Theme.space.s
                width: parent.width - 2 * Theme.space.s
                Repeater {
                    model: vm.layout === CategoryScreenModel.List ? vm.posts : []
                    delegate: PostViewRow {
                        width: page.width - 2 * Theme.space.s
                    }
                }
            }
        }
    }

    BusyIndicator {
        anchors.horizontalCenter: parent.horizontalCenter
        y: bar.height + Theme.space.xs
        width: Theme.space.xxl
        height: Theme.space.xxl
        visible: vm.refreshing
        running: visible
    }

    ScreenDrawer {
        screen: root
    }
}
