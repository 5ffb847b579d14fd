pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Orvanta

// Every order of the shopper as a card, newest first as the shop sends them; pull to refresh.
// Back lands on a fresh home screen showing the account tab.
Screen {
    id: root

    function handleBack(): bool {
        vm.back()
        return true
    }

    color: Theme.page

    OrdersModel {
        id: vm
        objectName: "ordersModel"
    }

    AccountBar {
        id: bar
        anchors.top: parent.top
        width: parent.width
        z: 1
        title: Helpers.word("orders")
        onBackClicked: vm.back()
    }

    ListView {
        id: list
        objectName: "ordersList"
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        spacing: Theme.gap12
        // Pulling works on an empty list too.
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.DragOverBounds
        model: vm.orders
        onDragEnded: if (verticalOvershoot < -72) vm.refresh()

        header: Item {
            width: list.width
            height: spinner.implicitHeight + Theme.gap12

            PullSpinner {
                id: spinner
                width: parent.width
                view: list
                running: vm.refreshing
            }
        }
        footer: Item {
            width: list.width
            height: Theme.gap12
        }

        delegate: OrderCard {
            id: card
            required property var modelData
            x: Theme.gap12
            width: list.width - 2 * Theme.gap12
            order: modelData
            paymentLabel: vm.paymentLabel
            onDetailsClicked: Navigator.push("OrderScreen", { order: card.modelData })
        }
    }

    Label {
        objectName: "noOrders"
        anchors.centerIn: list
        visible: !vm.hasOrders
        text: Helpers.word("no_orders")
        color: Theme.main
        font.pixelSize: Theme.textLarge
        font.bold: true
    }

    AccountDrawer {
        screen: root
    }
}
