import QtQuick
import Orvanta

// The last step: coupon, bill, wallet share and gateway scroll; the send button stays pinned.
Screen {
    id: root

    color: Theme.page

    CheckoutScreenModel {
        id: vm
        objectName: "checkoutScreenModel"
    }

    TitleBar {
        id: bar
        width: parent.width
        title: Helpers.word("text_checkout")
        onBackClicked: Navigator.back()
    }

    Flickable {
        id: scroller
        objectName: "checkoutScroller"
        anchors.top: bar.bottom
        anchors.bottom: sendBar.top
        width: parent.width
        contentHeight: column.implicitHeight + 2 * Theme.gap12
        clip: true

        Column {
            id: column
            x: Theme.gap12
            y: Theme.gap12
            width: scroller.width - 2 * Theme.gap12
            spacing: Theme.gap12

            Coupon {
                width: parent.width
                vm: vm
            }
            Bill {
                width: parent.width
                isBusy: vm.isBusy
                totalText: vm.totalText
            }
            PartialPayment {
                visible: CheckoutController.canPartialPayment
                width: parent.width
                vm: vm
            }
            GateWays {
                width: parent.width
                vm: vm
            }
        }
    }

    Rectangle {
        id: sendBar
        anchors.bottom: parent.bottom
        width: parent.width
        height: Theme.buttonHeight + 2 * Theme.gap12
        color: Theme.white
        BusyButton {
            objectName: "sendButton"
            anchors.fill: parent
            anchors.margins: Theme.gap12
            text: Helpers.word("text_checkout")
            busy: vm.isSending
            enabled: vm.canSend
            onClicked: vm.send()
        }
    }

    ScreenDrawer {
        screen: root
    }
}
