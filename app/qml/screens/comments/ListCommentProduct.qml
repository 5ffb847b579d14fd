pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanta

// All reviews of one product, with the form for writing one.
Screen {
    id: root

    property string productId
    // The product page's title, above the form for a review.
    property string productTitle
    readonly property int spinnerSmall: 32
    readonly property int reviewsIcon: 44

    color: Theme.white

    ListCommentProductModel {
        id: viewModel
        home: HomeController
        auth: AuthController
        objectName: "reviewsModel"
        productId: root.productId
        productTitle: root.productTitle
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

    LoadingRetry {
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        visible: viewModel.loading
        failed: viewModel.failed
        onRetry: viewModel.start()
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
            spacing: Theme.space.m
            // Room at the end for the floating button.
            bottomPadding: Theme.unit * 24

            Column {
                width: list.width
                spacing: Theme.space.m
                topPadding: viewModel.refreshing || list.verticalOvershoot < -20 ? Theme.unit * 11 : Theme.space.s

                BusyIndicator {
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: viewModel.refreshing || list.verticalOvershoot < -20
                    running: visible
                    implicitWidth: root.spinnerSmall
                    implicitHeight: root.spinnerSmall
                    y: Theme.space.xs
                }

                RowLayout {
                    x: Theme.space.l
                    width: parent.width - Theme.space.xxl
                    spacing: Theme.space.m

                    Image {
                        Layout.preferredWidth: root.reviewsIcon
                        Layout.preferredHeight: root.reviewsIcon
                        source: "qrc:/Orvanta/assets/img/icon_comments.svg"
                        fillMode: Image.PreserveAspectFit
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: Theme.space.xxs
                        PlainLabel {
                            text: Helpers.word("comments")
                            color: Theme.dark
                            font.pixelSize: Theme.textTitle
                            font.bold: true
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignLeft
                        }
                        PlainLabel {
                            text: Helpers.word("comment_subtitle")
                            color: Theme.gray
                            font.pixelSize: Theme.textSmall
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignLeft
                            elide: Text.ElideRight
                        }
                    }
                    PlainLabel {
                        text: viewModel.count + " " + Helpers.word("comment")
                        color: Theme.sec
                        font.pixelSize: Theme.textBody
                        font.bold: true
                    }
                }
                Rectangle {
                    width: parent.width
                    height: 1
                    color: Theme.placeholder
                }
            }

            Repeater {
                model: viewModel.reviews
                delegate: ReviewCard {
                    x: Theme.space.l
                    width: list.width - Theme.space.xxl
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
        anchors.bottomMargin: Theme.unit * 5
        radius: write.height / 2
        iconName: "chat-circle-dots"
        text: Helpers.word("send_comment")
        font.pixelSize: Theme.textMedium
        onClicked: if (viewModel.writeReview()) sheet.open()
    }

    ReviewFormSheet {
        id: sheet
        objectName: "reviewSheet"
        vm: viewModel
    }
}
