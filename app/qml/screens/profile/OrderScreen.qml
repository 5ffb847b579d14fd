import QtQuick
import Orvanta

// One order in detail: the order's card with its lines in place of the details link.
Screen {
    id: root

    // The order as the shop sent it.
    property var order

    color: Theme.page

    OrderScreenModel {
        id: vm
        objectName: "orderModel"
        source: root.order
    }

    TitleBar {
        id: bar
        color: Theme.main
        foreground: Theme.white
        centerTitle: true
        anchors.top: parent.top
        width: parent.width
        z: 1
        title: vm.title
        onBackClicked: Navigator.back()
    }

    Flickable {
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        contentHeight: card.height + 2 * Theme.space.m

        OrderCard {
            id: card
            objectName: "orderDetailsCard"
            x: Theme.space.m
            y: Theme.space.m
            width: parent.width - 2 * Theme.space.m
            number: vm.order.number
            date: vm.order.date
            total: vm.order.total
            statusText: vm.order.statusText
            paymentMethod: vm.order.paymentMethod
            lines: vm.order.lines
            paymentLabel: vm.paymentLabel
        }
    }

    ScreenDrawer {
        screen: root
    }
}
