pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Orvanta

// One order as a raised card of label / value rows; "order details" opens the order.
Rectangle {
    id: root

    required property var order

    signal openDetails()

    implicitHeight: column.implicitHeight + 2 * Theme.gap12
    radius: Theme.radius
    color: Theme.white
    border.width: 1
    border.color: Theme.hairline

    component Pair: Item {
        id: pair
        property string label
        property string value
        property color tint: Theme.dark
        width: column.width
        height: Math.max(l.implicitHeight, v.implicitHeight) + Theme.gap4
        Label {
            id: l
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width * 0.45
            text: pair.label
            elide: Text.ElideRight
            font.pixelSize: Theme.textBody
            color: Theme.gray
            horizontalAlignment: Text.AlignLeft
        }
        Label {
            id: v
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width * 0.55
            text: pair.value
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: Theme.textBody
            font.bold: true
            color: pair.tint
            horizontalAlignment: Text.AlignRight
        }
    }
    component Divider: Rectangle {
        width: column.width
        height: 1
        color: Theme.hairline
    }

    Column {
        id: column
        x: Theme.gap16
        y: Theme.gap12
        width: root.width - 2 * Theme.gap16
        spacing: Theme.gap6

        Pair { label: Helpers.word("order_number"); value: String(root.order.id ?? "") }
        Divider {}
        ItemDelegate {
            objectName: "orderDetails"
            width: column.width
            padding: Theme.gap4
            Accessible.role: Accessible.Button
            Accessible.name: Helpers.word("order_details")
            onClicked: root.openDetails()
            background: null
            contentItem: Label {
                text: Helpers.word("order_details")
                font.pixelSize: Theme.textBody
                color: Theme.sec
                horizontalAlignment: Text.AlignLeft
            }
        }
        Divider {}
        Pair { label: Helpers.word("date"); value: String(root.order.date ?? "") }
        Pair { label: Helpers.word("total_amount"); value: String(root.order.total ?? ""); tint: Theme.success }
        Pair { label: Helpers.word("order_status"); value: String(root.order.status_t ?? "") }
        Pair {
            label: Helpers.word("payment_method") || "روش پرداخت"
            value: String(root.order.payment_method ?? "")
        }
    }
}
