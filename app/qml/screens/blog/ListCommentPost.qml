pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanta

// The comments of one blog post, with the form for writing one.
Screen {
    id: root

    property string postId

    color: Theme.page

    ListCommentPostModel {
        id: vm
        home: HomeController
        auth: AuthController
        objectName: "postCommentsModel"
        postId: root.postId
        onFinished: sheet.close()
    }

    Component.onCompleted: vm.start()

    TitleBar {
        id: bar
        anchors.top: parent.top
        width: parent.width
        visible: !vm.loading
        centerTitle: true
        title: Helpers.word("text_commts_title")
        onBackClicked: Navigator.back()
    }

    Flickable {
        id: list
        objectName: "postCommentList"
        anchors.top: vm.loading ? parent.top : bar.bottom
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

            ItemDelegate {
                id: write
                objectName: "writeComment"
                x: Theme.space.l
                width: parent.width - 2 * Theme.space.l
                padding: Theme.space.m
                Accessible.role: Accessible.Button
                Accessible.name: Helpers.word("title_send_comment")
                onClicked: if (vm.writeComment()) sheet.open()
                background: Rectangle {
                    radius: Theme.radiusLarge
                    color: write.down ? Theme.pressed : Theme.white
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
                            text: Helpers.word("title_send_comment")
                            color: Theme.dark
                            font.pixelSize: Theme.textMedium
                            font.bold: true
                            elide: Text.ElideRight
                            horizontalAlignment: Text.AlignLeft
                        }
                        PlainLabel {
                            Layout.fillWidth: true
                            text: Helpers.word("comment_subtitle_post")
                            color: Theme.gray
                            font.pixelSize: Theme.textSmall
                            elide: Text.ElideRight
                            horizontalAlignment: Text.AlignLeft
                        }
                    }
                    Icon {
                        name: Config.isFa ? "caret-left" : "caret-right"
                        size: Theme.textTitle
                        color: Theme.dark
                    }
                }
            }

            RowLayout {
                x: Theme.space.l
                width: parent.width - 2 * Theme.space.l
                spacing: Theme.space.m

                Image {
                    Layout.preferredWidth: Theme.touchTarget
                    Layout.preferredHeight: Theme.touchTarget
                    source: "qrc:/Orvanta/assets/img/icon_comments.svg"
                    fillMode: Image.PreserveAspectFit
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: Theme.space.xxs
                    PlainLabel {
                        Layout.fillWidth: true
                        text: Helpers.word("text_commts_title")
                        color: Theme.dark
                        font.pixelSize: Theme.textTitle
                        font.bold: true
                        elide: Text.ElideRight
                        horizontalAlignment: Text.AlignLeft
                    }
                    PlainLabel {
                        Layout.fillWidth: true
                        text: Helpers.word("comment_subtitle_post")
                        color: Theme.gray
                        font.pixelSize: Theme.textSmall
                        elide: Text.ElideRight
                        horizontalAlignment: Text.AlignLeft
                    }
                }
                PlainLabel {
                    objectName: "commentCount"
                    visible: vm.count > 0
                    text: vm.count + " " + Helpers.word("comment")
                    color: Theme.main
                    font.pixelSize: Theme.textBody
                    font.bold: true
                }
            }

            Repeater {
                model: vm.comments
                delegate: Column {
                    id: thread
                    required property string avatar
                    required property string name
                    required property string date
                    required property string content
                    required property ValueRows replies
                    x: Theme.space.l
                    width: page.width - 2 * Theme.space.l
                    spacing: Theme.space.s

                    CommentCard {
                        width: parent.width
                        avatar: thread.avatar
                        name: thread.name
                        date: thread.date
                        content: thread.content
                    }
                    Repeater {
                        model: thread.replies
                        delegate: CommentCard {
                            // Indented on the reading side.
                            x: Config.isFa ? 0 : Theme.space.xl
                            width: thread.width - Theme.space.xl
                            reply: true
                        }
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

    BottomSheet {
        id: sheet
        objectName: "commentSheet"

        ScrollView {
            x: Theme.unit * 5
            width: parent.width - 2 * Theme.unit * 5
            height: Math.max(field.font.pixelSize * 6 * 1.6 + 2 * Theme.space.s, Math.min(field.implicitHeight, root.height * 0.5))

            TextArea {
                id: field
                objectName: "commentField"
                text: vm.comment
                onTextChanged: vm.comment = text
                placeholderText: Helpers.word("title_send_comment")
                Accessible.name: Helpers.word("title_send_comment")
                wrapMode: TextEdit.Wrap
                font.pixelSize: Theme.textMedium
                leftPadding: Theme.space.m
                rightPadding: Theme.space.m
                topPadding: Theme.space.s
                bottomPadding: Theme.space.s
                horizontalAlignment: TextEdit.AlignLeft
                background: Rectangle {
                    radius: Theme.radius
                    border.width: field.activeFocus ? Theme.lineFocus : Theme.lineThin
                    border.color: vm.fieldError.length > 0 ? Theme.danger : (field.activeFocus ? Theme.main : Theme.border)
                }
            }
        }

        PlainLabel {
            x: Theme.unit * 5
            width: parent.width - 2 * Theme.unit * 5
            visible: vm.fieldError.length > 0
            topPadding: Theme.space.xs
            text: vm.fieldError
            color: Theme.danger
            font.pixelSize: Theme.textSmall
            horizontalAlignment: Text.AlignLeft
        }

        Item {
            width: parent.width
            height: Theme.buttonHeight + 2 * Theme.space.m

            FilledButton {
                objectName: "submitComment"
                anchors.centerIn: parent
                visible: !vm.isSendComment
                width: parent.width - 2 * Theme.unit * 5
                height: Theme.buttonHeight
                fill: Theme.buttonBg
                text: Helpers.word("submit")
                Accessible.role: Accessible.Button
                Accessible.name: Helpers.word("submit")
                onClicked: vm.submit()
            }
            Rectangle {
                anchors.centerIn: parent
                visible: vm.isSendComment
                width: Theme.buttonHeight + Theme.space.s
                height: Theme.buttonHeight
                radius: Theme.radius
                color: Theme.buttonBg
                BusyIndicator {
                    anchors.centerIn: parent
                    width: Theme.space.xxl
                    height: Theme.space.xxl
                }
            }
        }

        // A tap outside the field puts the keyboard away.
        TapHandler {
            onTapped: field.focus = false
        }
    }

    // Offered only while the comments load.
    ScreenDrawer {
        screen: root
        attached: vm.loading
    }
}
