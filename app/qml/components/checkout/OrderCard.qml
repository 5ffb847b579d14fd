pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Orvanta

// An order as a raised card: number, a link to its details, date, total, state and payment.
// With `lines` set, the link gives way to the order's lines (the details screen). A delegate
// of the orders list takes the order's fields from its row.
Rectangle {
    id: root

    required property string number
    required property string date
    required property string total
    required property string statusText
    required property string paymentMethod
    property ValueRows lines: null
    // The details screen names the payment row with its own word.
    property string paymentLabel: Helpers.word("payment_method") || (Config.isFa ? "روش پرداخت" : "Payment method")

    signal openDetails()

    readonly property bool detailed: root.lines !== null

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
            value: root.number
        }

        Rectangle {
            width: parent.width
            height: 1
            color: Theme.hairline
        }

        ItemDelegate {
            objectName: "orderDetails"
            visible: !root.detailed
            width: parent.width
            padding: Theme.space.s
            Accessible.role: Accessible.Button
            Accessible.name: Helpers.word("order_details") + " " + root.number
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
            model: root.lines
            delegate: Rectangle {
                id: line
                required property string title
                required property string quantity
                required property string total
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
                    text: line.title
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
                    text: "x" + line.quantity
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
                        text: line.total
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
            visible: !root.detailed
            width: parent.width
            height: 1
            color: Theme.hairline
        }

        OrderRow {
            width: parent.width
            label: Helpers.word("date")
            value: root.date
        }

        OrderRow {
            width: parent.width
            label: Helpers.word("total_amount")
            value: root.total
            valueColor: Theme.success
        }

        OrderRow {
            width: parent.width
            label: Helpers.word("order_status")
            value: root.statusText
        }

        OrderRow {
            width: parent.width
            label: root.paymentLabel
            value: root.paymentMethod
        }
    }
}
