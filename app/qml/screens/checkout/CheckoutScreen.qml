import QtQuick
import Orvanta

// The last step: coupon, bill, wallet share and gateway scroll; the send button stays pinned.
Screen {
    id: root

    color: Theme.page

    // Leaving while the order is on its way would hide how it ends.
    function handleBack(): bool {
        return OrderPlacement.busy
    }

    CheckoutScreenModel {
        id: vm
        checkout: CheckoutController
        orders: OrderPlacement
        objectName: "checkoutScreenModel"
    }

    TitleBar {
        id: bar
        width: parent.width
        title: Helpers.word("text_checkout")
        onBackClicked: {
            if (!OrderPlacement.busy)
                Navigator.back()
        }
    }

    Flickable {
        id: scroller
        objectName: "checkoutScroller"
        anchors.top: bar.bottom
        anchors.bottom: sendBar.top
        width: parent.width
        contentHeight: column.implicitHeight + 2 * Theme.space.m
        clip: true

        Column {
            id: column
            x: Theme.space.m
            y: Theme.space.m
            width: scroller.width - 2 * Theme.space.m
            spacing: Theme.space.m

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
            Gateways {
                width: parent.width
                vm: vm
            }
        }
    }

    Rectangle {
        id: sendBar
        anchors.bottom: parent.bottom
        width: parent.width
        height: sendColumn.implicitHeight + 2 * Theme.space.m
        color: Theme.white

        Column {
            id: sendColumn
            x: Theme.space.m
            y: Theme.space.m
            width: parent.width - 2 * Theme.space.m
            spacing: Theme.space.s

            // What the shopper waits for: a slow order, or an answer lost on the way.
            Text {
                objectName: "orderStageText"
                width: parent.width
                visible: text !== ""
                text: OrderPlacement.stageText
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                color: Theme.mutedText
                font.pixelSize: Theme.textSmall
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            FilledButton {
                objectName: "checkOrderAgain"
                width: parent.width
                visible: OrderPlacement.stage === OrderPlacement.Unsure
                text: Config.isFa ? "بررسی دوباره" : "Check again"
                fill: Theme.buttonBg
                Accessible.role: Accessible.Button
                Accessible.name: text
                onClicked: OrderPlacement.checkAgain()
            }
            BusyButton {
                objectName: "sendButton"
                width: parent.width
                height: Theme.buttonHeight
                text: Helpers.word("text_checkout")
                busy: vm.isSending
                enabled: vm.canSend
                onClicked: vm.send()
            }
        }
    }

    ScreenDrawer {
        screen: root
    }
}
