import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvanta

// One of the shop's static pages: its title and its body, always right to left.
Screen {
    id: root

    property string pageId

    color: Theme.white
    LayoutMirroring.enabled: true

    PageScreenModel {
        id: vm
        pageId: Number(root.pageId)
    }

    Component.onCompleted: vm.start()

    TitleBar {
        id: bar
        objectName: "pageTitleBar"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: vm.title
        closeIcon: true
        onBackClicked: Navigator.back()
    }

    LoadingRetry {
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        visible: vm.loading
        failed: vm.failed
        onRetry: vm.start()
    }

    Flickable {
        id: scroll
        objectName: "pageBody"
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: Theme.space.l
        anchors.rightMargin: Theme.space.l
        contentHeight: body.implicitHeight + Theme.space.xl
        clip: true
        // Pulling past the top reloads the page, also while its first load failed.
        onDragEnded: {
            if (contentY < -Theme.space.xxl * 2) {
                if (vm.loading)
                    vm.start()
                else
                    vm.refresh()
            }
        }

        RichHtmlText {
            id: body
            width: scroll.width
            visible: !vm.loading
            text: vm.content
        }
    }

    BusyIndicator {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: bar.bottom
        visible: vm.refreshing && !vm.loading
        running: visible
        Material.accent: Theme.main
    }

    ScreenDrawer {
        screen: root
    }
}
