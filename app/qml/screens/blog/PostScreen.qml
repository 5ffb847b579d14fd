pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanta

// One blog post: picture, reading time and comments, title, body, the way to its comments
// and further posts.
Screen {
    id: root

    property string postId
    readonly property int postStripHeight: 325

    color: Theme.page

    PostScreenModel {
        id: vm
        objectName: "postModel"
        postId: root.postId
    }

    Component.onCompleted: vm.start()

    TitleBar {
        id: bar
        anchors.top: parent.top
        width: parent.width
        centerTitle: true
        title: vm.post.title
        onBackClicked: Navigator.back()
    }

    Flickable {
        id: list
        objectName: "postList"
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
            spacing: Theme.space.l
            topPadding: vm.refreshing ? Theme.touchTarget : Theme.space.m
            bottomPadding: Theme.space.xl

            Rectangle {
                x: Theme.space.m
                width: parent.width - 2 * Theme.space.m
                height: card.implicitHeight
                radius: Theme.radiusLarge
                color: Theme.white
                border.color: Theme.divider
                clip: true

                Column {
                    id: card
                    width: parent.width
                    spacing: Theme.space.m
                    bottomPadding: Theme.space.l

                    NetworkImage {
                        objectName: "postPicture"
                        visible: vm.post.thumbnail.length > 0
                        width: parent.width
                        height: visible ? width * 0.56 : 0
                        source: vm.post.thumbnail
                        RoundedCorners {
                            radius: Theme.radiusLarge
                            backdrop: Theme.white
                        }
                    }

                    RowLayout {
                        x: Theme.space.m
                        width: parent.width - 2 * Theme.space.m
                        spacing: Theme.space.xs

                        Icon {
                            visible: CardRules.showReadingTime(vm.post.timeStudy)
                            name: "timer"
                            size: Theme.textTitle
                            color: Theme.gray
                        }
                        PlainLabel {
                            visible: CardRules.showReadingTime(vm.post.timeStudy)
                            text: Helpers.word("text_time_study") + " : " + vm.post.timeStudy + " " + Helpers.word("text_min")
                            color: Theme.gray
                            font.pixelSize: Theme.textSmall
                        }
                        Item {
                            visible: CardRules.showReadingTime(vm.post.timeStudy)
                            implicitWidth: Theme.space.s
                        }
                        Icon {
                            name: "chat-circle-text"
                            size: Theme.textTitle
                            color: Theme.gray
                        }
                        PlainLabel {
                            Layout.fillWidth: true
                            text: vm.post.commentsNumber + " " + Helpers.word("text_comment")
                            color: Theme.gray
                            font.pixelSize: Theme.textSmall
                            elide: Text.ElideRight
                            horizontalAlignment: Text.AlignLeft
                        }
                        ToolButton {
                            objectName: "shareButton"
                            Accessible.role: Accessible.Button
                            Accessible.name: Helpers.word("share")
                            onClicked: vm.share()
                            contentItem: Icon {
                                name: "paper-plane-tilt"
                                size: Theme.iconSize
                                color: Theme.main
                            }
                        }
                    }

                    PlainLabel {
                        x: Theme.space.m
                        width: parent.width - 2 * Theme.space.m
                        text: vm.post.title
                        color: Theme.dark
                        font.pixelSize: Theme.textDisplay
                        font.weight: Font.ExtraBold
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignLeft
                    }

                    RichHtmlText {
                        objectName: "postBody"
                        x: Theme.space.m
                        width: parent.width - 2 * Theme.space.m
                        text: vm.post.content
                    }
                }
            }

            ItemDelegate {
                id: goToComment
                objectName: "goToComment"
                x: Theme.space.m
                width: parent.width - 2 * Theme.space.m
                padding: Theme.space.m
                Accessible.role: Accessible.Button
                Accessible.name: Helpers.word("text_commts_title")
                onClicked: vm.openComments()
                background: Rectangle {
                    radius: Theme.radiusLarge
                    color: goToComment.down ? Theme.pressed : Theme.white
                    border.color: Theme.divider
                }
                contentItem: RowLayout {
                    spacing: Theme.space.s
                    Icon {
                        name: "chat-circle-dots"
                        size: Theme.iconSize
                        color: Theme.main
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: Theme.space.xxs
                        PlainLabel {
                            Layout.fillWidth: true
                            text: Helpers.word("text_commts_title")
                            color: Theme.dark
                            font.pixelSize: Theme.textMedium
                            font.bold: true
                            elide: Text.ElideRight
                            horizontalAlignment: Text.AlignLeft
                        }
                        PlainLabel {
                            Layout.fillWidth: true
                            text: Helpers.word("text_commts_subtitle")
                            color: Theme.gray
                            font.pixelSize: Theme.textSmall
                            elide: Text.ElideRight
                            horizontalAlignment: Text.AlignLeft
                        }
                    }
                    Icon {
                        name: Config.isFa ? "arrow-left" : "arrow-right"
                        size: Theme.iconSize
                        color: Theme.dark
                    }
                }
            }

            BlogHeading {
                x: Theme.space.l
                width: parent.width - 2 * Theme.space.l
                title: Helpers.word("text_more_posts")
            }

            ListView {
                objectName: "morePosts"
                width: parent.width
                height: root.postStripHeight
                orientation: ListView.Horizontal
                spacing: Theme.space.m
                leftMargin: Theme.space.m
                rightMargin: Theme.space.m
                clip: true
                model: vm.morePosts
                delegate: PostCard {
                    id: more
                    required property string postId
                    width: Theme.postCardWidth
                    Accessible.role: Accessible.Button
                    Accessible.name: more.title
                    TapHandler {
                        onTapped: vm.openPost(more.postId)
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
