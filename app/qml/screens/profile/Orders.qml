pragma ComponentBehavior: Bound
import QtQuick
import Orvanta

// The shopper's orders; pull to refresh. Back goes to the account tab.
Screen {
    id: root

    function handleBack(): bool {
        vm.back()
        return true
    }

    color: Theme.page

    OrdersModel {
        id: vm
        home: HomeController
        account: MyAccountController
        summary: AccountSummary
        objectName: "ordersModel"
    }

    TitleBar {
        id: bar
        width: parent.width
        z: 1
        color: Theme.main
        foreground: Theme.white
        centerTitle: true
        title: Helpers.word("orders")
        onBackClicked: vm.back()
    }

    ListView {
        id: list
        objectName: "ordersList"
        anchors.top: bar.bottom
        anchors.bottom: payBar.top
        width: parent.width
        clip: true
        spacing: Theme.space.m
        topMargin: vm.refreshing ? Theme.touchTarget + Theme.space.m : Theme.space.m
        bottomMargin: Theme.space.m
        model: vm.orders
        onDragEnded: if (contentY < -topMargin - Theme.buttonHeight) vm.refresh()
        delegate: OrderCard {
            id: card
            required property int index
            x: Theme.space.m
            width: list.width - 2 * Theme.space.m
            paymentLabel: vm.paymentLabel
            onOpenDetails: vm.open(card.index)
        }
    }

    // The refresh spinner sits over the list rather than in a list header: Qt 6.4 would not
    // build a bound header component ("Component is not ready").
    LoadingView {
        anchors.top: bar.bottom
        anchors.topMargin: Theme.space.m
        anchors.horizontalCenter: parent.horizontalCenter
        visible: vm.refreshing
        size: Theme.textDisplay
    }

    PlainLabel {
        visible: !vm.hasOrders
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.space.xxl
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: Helpers.word("no_orders")
        font.pixelSize: Theme.textLarge
        color: Theme.main
    }

    PendingPayment {
        id: payBar
        anchors.bottom: parent.bottom
        width: parent.width
    }

    ScreenDrawer {
        screen: root
    }
}
