pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Orvanta

// The shopper's support tickets, page by page, and the "+" button for a new one.
Screen {
    id: root

    TicketsListModel {
        id: vm
        ticketController: TicketController
        objectName: "ticketsModel"
    }

    Component.onCompleted: vm.start()

    TicketTemplate {
        anchors.fill: parent
        showAdd: true
        onAddClicked: vm.newTicket()

        ListView {
            id: list
            objectName: "ticketList"
            anchors.fill: parent
            topMargin: vm.refreshing ? Theme.touchTarget : Theme.space.m
            bottomMargin: Theme.touchTarget * 2
            spacing: Theme.space.s
            clip: true
            boundsBehavior: Flickable.DragOverBounds
            model: vm.tickets

            // Pulling down past the top reloads from the first page; reaching the very end asks for
            // the next one.
            onDragEnded: if (verticalOvershoot < -72) vm.refresh()
            onAtYEndChanged: if (atYEnd && contentHeight > height) vm.reachedEnd()
            // A page that does not fill the view cannot be scrolled to its end: ask at once.
            onContentHeightChanged: if (vm.state === ScreenLoad.Loaded && contentHeight <= height) vm.reachedEnd()

            delegate: TicketListItem {
                required property int index
                x: Theme.space.m
                width: list.width - 2 * Theme.space.m
                onClicked: vm.openTicket(index)
            }
        }

        // The next page's spinner sits over the list's foot rather than in a list footer: Qt 6.4
        // would not build a bound footer component ("Component is not ready").
        LoadingView {
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.touchTarget
            anchors.horizontalCenter: parent.horizontalCenter
            size: Theme.textDisplay
            visible: vm.loadingMore
        }

        LoadingRetry {
            anchors.fill: parent
            visible: vm.state !== ScreenLoad.Loaded
            failed: vm.state === ScreenLoad.Failed
            onRetry: vm.start()
        }

        PlainLabel {
            objectName: "ticketsEmpty"
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.space.xxl
            visible: vm.state === ScreenLoad.Loaded && vm.tickets.count === 0
            text: vm.emptyText
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.textLarge
            color: Theme.mutedText
        }
    }

    BusyIndicator {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.touchTarget + Theme.space.l
        width: Theme.space.xxl
        height: Theme.space.xxl
        visible: vm.refreshing
        running: visible
    }

    // A guest of a shop closed to guests gets no menu.
    ScreenDrawer {
        screen: root
        attached: AuthController.isLogin || !AuthController.requireAuthApp
    }
}
