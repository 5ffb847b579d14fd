import QtQuick
import Orvanta

// Thanks for an order that needs no online payment, with the order itself. Always right to left.
Screen {
    id: root

    // The order as the shop sent it; it may leave it out.
    property var order

    color: Theme.page
    LayoutMirroring.enabled: true

    ThankYouModel {
        id: vm
        checkout: CheckoutController
        objectName: "thankYouModel"
        source: root.order
    }

    TitleBar {
        id: bar
        width: parent.width
        title: Helpers.word("text_checkout")
        onBackClicked: Navigator.back()
    }

    Flickable {
        id: scroller
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: column.implicitHeight + 2 * Theme.space.xl
        clip: true

        Column {
            id: column
            x: Theme.space.l
            y: Theme.space.xl
            width: scroller.width - 2 * Theme.space.l
            spacing: Theme.unit * 5

            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: "check-circle"
                bold: true
                color: Theme.success
                size: Theme.touchTarget + Theme.unit * 5
            }
            PlainLabel {
                objectName: "thanks"
                width: parent.width
                text: vm.thanks
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.textTitle
                font.bold: true
                color: Theme.dark
            }
            OrderCard {
                width: parent.width
                number: vm.order.number
                date: vm.order.date
                total: vm.order.total
                statusText: vm.order.statusText
                paymentMethod: vm.order.paymentMethod
                onOpenDetails: Navigator.push(Screens.Order, { order: root.order })
            }
            FilledButton {
                objectName: "goToOrders"
                width: parent.width
                text: vm.buttonText
                Accessible.role: Accessible.Button
                Accessible.name: vm.buttonText
                onClicked: vm.goToOrders()
            }
        }
    }

    ScreenDrawer {
        screen: root
    }
}
