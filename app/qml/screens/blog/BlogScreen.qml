pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanta

// The blog's front: its categories, then the latest posts.
Screen {
    id: root

    color: Theme.page

    BlogScreenModel {
        id: vm
        home: HomeController
        objectName: "blogModel"
    }

    Component.onCompleted: vm.start()

    TitleBar {
        id: bar
        anchors.top: parent.top
        width: parent.width
        color: Theme.transparent
        centerTitle: true
        title: vm.title
        onBackClicked: Navigator.back()
    }

    Flickable {
        id: list
        objectName: "blogList"
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        contentHeight: vm.loading ? height : page.implicitHeight
        boundsBehavior: Flickable.DragOverBounds

        // Pulling the list down past its top and letting go reloads it.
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
            topPadding: vm.refreshing ? Theme.touchTarget : Theme.space.s
            bottomPadding: Theme.space.xl

            BlogHeading {
                x: Theme.space.l
                width: parent.width - 2 * Theme.space.l
                title: Helpers.word("velora_title_categories_post_page")
                subtitle: Helpers.word("velora_subtitle_categories_post_page")
            }

            Repeater {
                model: vm.categories
                delegate: ItemDelegate {
                    id: card
                    required property string categoryId
                    required property string name
                    required property string img
                    required property string countText
                    objectName: "blogCategory_" + card.categoryId
                    x: Theme.space.l
                    width: page.width - 2 * Theme.space.l
                    height: Theme.touchTarget + 2 * Theme.space.s
                    padding: Theme.space.s
                    Accessible.role: Accessible.Button
                    Accessible.name: card.name
                    onClicked: vm.openCategory(card.categoryId)

                    background: Rectangle {
                        radius: Theme.radiusLarge
                        color: card.down ? Theme.pressed : Theme.white
                        border.color: Theme.divider
                    }
                    contentItem: RowLayout {
                        spacing: Theme.space.m
                        NetworkImage {
                            Layout.preferredWidth: Theme.touchTarget
                            Layout.preferredHeight: Theme.touchTarget
                            source: card.img
                            RoundedCorners {
                                radius: Theme.radius
                                backdrop: Theme.white
                            }
                        }
                        Column {
                            Layout.fillWidth: true
                            spacing: Theme.space.xxs
                            PlainLabel {
                                width: parent.width
                                text: card.name
                                color: Theme.dark
                                font.pixelSize: Theme.textMedium
                                font.bold: true
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                horizontalAlignment: Text.AlignLeft
                            }
                            PlainLabel {
                                width: parent.width
                                visible: card.countText.length > 0
                                text: card.countText
                                color: Theme.gray
                                font.pixelSize: Theme.textSmall
                                elide: Text.ElideRight
                                horizontalAlignment: Text.AlignLeft
                            }
                        }
                        Icon {
                            name: Config.isFa ? "caret-left" : "caret-right"
                            size: Theme.textTitle
                            color: Theme.gray
                        }
                    }
                }
            }

            LatestPostsSection {
                width: parent.width
                posts: vm.lastPosts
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
