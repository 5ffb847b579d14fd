pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvanta

// The messages the shop has sent; pull to reload. The bar and its back arrow stay whatever
// the load does.
Screen {
    id: root

    color: Theme.page

    ListNotificationsModel {
        id: vm
        objectName: "notificationsModel"
    }

    Component.onCompleted: vm.start()

    LoadingRetry {
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        visible: vm.state !== ScreenLoad.Loaded
        failed: vm.state === ScreenLoad.Failed
        onRetry: vm.start()
    }

    TitleBar {
        id: bar
        color: Theme.main
        foreground: Theme.white
        centerTitle: true
        anchors.top: parent.top
        width: parent.width
        z: 1
        title: Helpers.word("notifications")
        onBackClicked: Navigator.back()
    }

    ListView {
        id: list
        objectName: "notificationsList"
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        visible: vm.state === ScreenLoad.Loaded
        clip: true
        spacing: Theme.space.s
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.DragOverBounds
        topMargin: vm.refreshing ? spinner.height : Theme.space.s
        model: vm.list
        onDragEnded: if (verticalOvershoot < -72) vm.refresh()

        delegate: Rectangle {
            id: entry
            required property string title
            required property string content
            x: Theme.space.m
            width: list.width - 2 * Theme.space.m
            height: row.implicitHeight + 2 * Theme.space.m
            radius: Theme.radius
            color: Theme.white

            RowLayout {
                id: row
                x: Theme.space.m
                y: Theme.space.m
                width: parent.width - 2 * Theme.space.m
                spacing: Theme.space.m

                Icon {
                    Layout.alignment: Qt.AlignTop
                    name: "bell"
                    bold: true
                    color: Theme.success
                    size: Theme.iconSize
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: Theme.space.xs

                    PlainLabel {
                        Layout.fillWidth: true
                        text: entry.title
                        wrapMode: Text.Wrap
                        // Qt spaces out Persian letters to justify them: Persian stays ragged.
                        horizontalAlignment: Config.isFa ? Text.AlignLeft : Text.AlignJustify
                        color: Theme.dark
                        font.pixelSize: Theme.textMedium
                        font.bold: true
                    }
                    PlainLabel {
                        Layout.fillWidth: true
                        text: entry.content
                        wrapMode: Text.Wrap
                        // Qt spaces out Persian letters to justify them: Persian stays ragged.
                        horizontalAlignment: Config.isFa ? Text.AlignLeft : Text.AlignJustify
                        color: Theme.gray
                        font.pixelSize: Theme.textBody
                    }
                }
            }
        }
    }

    // Over the list, not in its header: Qt 6.4 would not build a bound header component.
    PullSpinner {
        id: spinner
        anchors.top: list.top
        width: parent.width
        view: list
        running: vm.refreshing
    }

    ScreenDrawer {
        screen: root
    }
}
