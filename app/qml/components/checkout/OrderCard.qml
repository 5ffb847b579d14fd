pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Orvanta

// An order as a raised card: number, a link to its details, date, total, state and payment.
// With `lines` set, the link gives way to the order's lines (the details screen).
Rectangle {
    id: root

    required property var order
    // The details screen names the payment row with its own word.
    property string paymentLabel: Helpers.word("payment_method") || (Config.isFa ? "روش پرداخت" : "Payment method")
    property bool lines: false

    signal openDetails()

    readonly property var products: Array.isArray(order.products) ? order.products : []

    implicitWidth: 340
    implicitHeight: column.implicitHeight + 2 * Theme.gap12
    radius: Theme.radius
    color: Theme.white
    border.color: Theme.hairline

    Column {
        id: column
        x: Theme.gap16
        y: Theme.gap12
        width: parent.width - 2 * Theme.gap16

        OrderRow {
            width: parent.width
            label: Helpers.word("order_number")
            value: root.order.id ?? ""
        }

        Rectangle {
            width: parent.width
            height: 1
            color: Theme.hairline
        }

        ItemDelegate {
            objectName: "orderDetails"
            visible: !root.lines
            width: parent.width
            padding: Theme.gap10
            Accessible.role: Accessible.Button
            Accessible.name: Helpers.word("order_details") + " " + (root.order.id ?? "")
            onClicked: root.openDetails()
            background: null
            contentItem: PlainLabel {
                text: Helpers.word("order_details")
                color: Theme.sec
                font.pixelSize: Theme.textBody
                font.bold: true
                horizontalAlignment: Text.AlignLeft
            }
        }

        Repeater {
            model: root.lines ? root.products : []
            delegate: Rectangle {
                id: line
                required property var modelData
                width: column.width
                height: lineTitle.implicitHeight + 2 * Theme.gap10
                color: Theme.page

                Rectangle {
                    width: parent.width
                    height: 1
                    color: Theme.hairline
                }

                PlainLabel {
                    id: lineTitle
                    anchors.left: parent.left
                    anchors.leftMargin: Theme.gap8
                    anchors.verticalCenter: parent.verticalCenter
                    // The title gives way so its count never runs into the line's total.
                    width: Math.max(0, Math.min(implicitWidth, column.width - count.implicitWidth - Theme.gap6
                                                - lineTotal.width - 2 * Theme.gap8 - Theme.gap12))
                    text: line.modelData.title ?? ""
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    color: Theme.dark
                    font.pixelSize: Theme.textBody
                }

                PlainLabel {
                    id: count
                    anchors.left: lineTitle.right
                    // A margin, not a leading space: right to left the space ends up on the far side.
                    anchors.leftMargin: Theme.gap6
                    anchors.verticalCenter: parent.verticalCenter
                    text: "x" + (line.modelData.quantity ?? "")
                    color: Theme.gray
                    font.pixelSize: Theme.textBody
                }

                Row {
                    id: lineTotal
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.gap8
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Theme.gap4

                    PlainLabel {
                        text: line.modelData.total ?? ""
                        color: Theme.dark
                        font.pixelSize: Theme.textBody
                    }
                    Currency {
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }

                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: Theme.hairline
                }
            }
        }

        Rectangle {
            visible: !root.lines
            width: parent.width
            height: 1
            color: Theme.hairline
        }

        OrderRow {
            width: parent.width
            label: Helpers.word("date")
            value: root.order.date ?? ""
        }

        OrderRow {
            width: parent.width
            label: Helpers.word("total_amount")
            value: root.order.total ?? ""
            valueColor: Theme.success
        }

        OrderRow {
            width: parent.width
            label: Helpers.word("order_status")
            value: root.order.status_t ?? ""
        }

        OrderRow {
            width: parent.width
            label: root.paymentLabel
            value: root.order.payment_method ?? ""
        }
    }
}
