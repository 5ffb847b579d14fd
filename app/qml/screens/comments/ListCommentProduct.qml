pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanta

// All reviews of one product, with the form for writing one.
Screen {
    id: root

    color: "white"

    ListCommentProductModel {
        id: viewModel
        objectName: "reviewsModel"
        productId: String(root.args.id ?? "")
        productTitle: String(root.args.title ?? "")
        onSent: sheet.close()
    }

    Component.onCompleted: viewModel.start()

    TitleBar {
        id: bar
        anchors.top: parent.top
        width: parent.width
        title: Helpers.word("comments_of") + " " + viewModel.productTitle
        onBackClicked: Navigator.back()
    }

    LoadingView {
        anchors.centerIn: parent
        visible: viewModel.loading
    }

    Flickable {
        id: list
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        visible: !viewModel.loading
        clip: true
        contentHeight: page.implicitHeight
        boundsBehavior: Flickable.DragOverBounds

        // Pulling the list down past its top and letting go reloads it.
        onDragEnded: if (verticalOvershoot < -72) viewModel.refresh()

        Column {
            id: page
            width: list.width
            spacing: 12
            // Room at the end for the floating button.
            bottomPadding: 96

            Column {
                width: list.width
                spacing: 12
                topPadding: viewModel.refreshing || list.verticalOvershoot < -20 ? 44 : 8

                BusyIndicator {
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: viewModel.refreshing || list.verticalOvershoot < -20
                    running: visible
                    implicitWidth: 32
                    implicitHeight: 32
                    y: 6
                }

                RowLayout {
                    x: 16
                    width: parent.width - 32
                    spacing: 12

                    Image {
                        Layout.preferredWidth: 44
                        Layout.preferredHeight: 44
                        source: "qrc:/Orvanta/assets/img/icon_comments.svg"
                        fillMode: Image.PreserveAspectFit
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        Label {
                            text: Helpers.word("comments")
                            color: Config.dark_color
                            font.pixelSize: 16
                            font.bold: true
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignLeft
                        }
                        Label {
                            text: Helpers.word("comment_subtitle")
                            color: Config.gray_color
                            font.pixelSize: 12
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignLeft
                            elide: Text.ElideRight
                        }
                    }
                    Label {
                        text: viewModel.count + " " + Helpers.word("comment")
                        color: Config.secColor
                        font.pixelSize: 13
                        font.bold: true
                    }
                }
                Rectangle {
                    width: parent.width
                    height: 1
                    color: "#EEEFF1"
                }
            }

            Repeater {
                model: viewModel.reviews
                delegate: ReviewCard {
                    required property var modelData
                    x: 16
                    width: list.width - 32
                    review: modelData
                }
            }
        }
    }

    FilledButton {
        id: write
        objectName: "writeReview"
        visible: !viewModel.loading
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottomMargin: 20
        radius: write.height / 2
        iconName: "chat-circle-dots"
        text: Helpers.word("send_comment")
        font.pixelSize: 14
        onClicked: if (viewModel.writeReview()) sheet.open()
    }

    ReviewFormSheet {
        id: sheet
        objectName: "reviewSheet"
        vm: viewModel
    }
}
