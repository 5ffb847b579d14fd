pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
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
        objectName: "ordersModel"
    }

    Rectangle {
        id: bar
        width: parent.width
        height: Theme.buttonHeight + Theme.gap8
        color: Theme.main
        z: 1
        ToolButton {
            id: back
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            Accessible.role: Accessible.Button
            Accessible.name: Helpers.word("back") || Helpers.word("orders")
            onClicked: vm.back()
            contentItem: Icon {
                name: Config.is_fa ? "arrow-right" : "arrow-left"
                color: Theme.white
                size: Theme.iconSize
            }
        }
        Label {
            anchors.centerIn: parent
            width: parent.width - 2 * back.width - Theme.gap16
            horizontalAlignment: Text.AlignHCenter
            text: Helpers.word("orders")
            elide: Text.ElideRight
            font.pixelSize: Theme.textHeading
            font.bold: true
            color: Theme.white
        }
    }

    ListView {
        id: list
        objectName: "orderList"
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        spacing: Theme.gap12
        topMargin: vm.refreshing ? Theme.touchTarget + Theme.gap12 : Theme.gap12
        bottomMargin: Theme.gap12
        model: vm.orders
        onDragEnded: if (contentY < -topMargin - Theme.buttonHeight) vm.refresh()
        delegate: OrderCard {
            required property var modelData
            x: Theme.gap12
            width: list.width - 2 * Theme.gap12
            order: modelData
            onOpenDetails: vm.openOrder(modelData)
        }
    }

    // The refresh spinner sits over the list rather than in a list header: Qt 6.4 would not
    // build a bound header component ("Component is not ready").
    LoadingView {
        anchors.top: bar.bottom
        anchors.topMargin: Theme.gap12
        anchors.horizontalCenter: parent.horizontalCenter
        visible: vm.refreshing
        size: Theme.textDisplay
    }

    Label {
        visible: !vm.hasOrders
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.gap32
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: Helpers.word("no_orders")
        font.pixelSize: Theme.textLarge
        color: Theme.main
    }
}
