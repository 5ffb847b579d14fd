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
    implicitHeight: column.implicitHeight + 2 * Theme.space.m
    radius: Theme.radius
    color: Theme.white
    border.color: Theme.hairline

    Column {
        id: column
        x: Theme.space.l
        y: Theme.space.m
        width: parent.width - 2 * Theme.space.l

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
            padding: Theme.space.s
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
                height: lineTitle.implicitHeight + 2 * Theme.space.s
                color: Theme.page

                Rectangle {
                    width: parent.width
                    height: 1
                    color: Theme.hairline
                }

                PlainLabel {
                    id: lineTitle
                    anchors.left: parent.left
                    anchors.leftMargin: Theme.space.s
                    anchors.verticalCenter: parent.verticalCenter
                    // The title gives way so its count never runs into the line's total.
                    width: Math.max(0, Math.min(implicitWidth, column.width - count.implicitWidth - Theme.space.xs
                                                - lineTotal.width - 2 * Theme.space.s - Theme.space.m))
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
                    anchors.leftMargin: Theme.space.xs
                    anchors.verticalCenter: parent.verticalCenter
                    text: "x" + (line.modelData.quantity ?? "")
                    color: Theme.gray
                    font.pixelSize: Theme.textBody
                }

                Row {
                    id: lineTotal
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.space.s
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Theme.space.xs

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
