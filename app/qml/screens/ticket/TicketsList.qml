pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Orvanta

// The shopper's support tickets, page by page, and the "+" button for a new one.
Screen {
    id: root

    TicketsListModel {
        id: vm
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
            topMargin: vm.refreshing ? Theme.touchTarget : Theme.gap12
            bottomMargin: Theme.touchTarget * 2
            spacing: Theme.gap10
            clip: true
            boundsBehavior: Flickable.DragOverBounds
            model: vm.tickets

            // Pulling down past the top reloads from the first page; reaching the very end asks for
            // the next one.
            onDragEnded: if (verticalOvershoot < -72) vm.refresh()
            onAtYEndChanged: if (atYEnd && !vm.loading && contentHeight > height) vm.reachedEnd()

            delegate: TicketListItem {
                required property var modelData
                required property int index
                x: Theme.gap12
                width: list.width - 2 * Theme.gap12
                ticket: modelData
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

        LoadingView {
            anchors.centerIn: parent
            size: Theme.gap20
            visible: vm.loading
        }
    }

    BusyIndicator {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.touchTarget + Theme.gap16
        width: Theme.gap32
        height: Theme.gap32
        visible: vm.refreshing
        running: visible
    }

    // A guest of a shop closed to guests gets no menu.
    ScreenDrawer {
        screen: root
        attached: AuthController.isLogin || !AuthController.req_auth_app
    }
}
