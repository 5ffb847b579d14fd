pragma ComponentBehavior: Bound
import QtQuick
import Orvanta

// The bill: products total, shipping cost and the amount to pay, as the shop sent them.
Rectangle {
    id: root

    property bool isBusy: false
    property string totalText: ""

    implicitHeight: column.implicitHeight + 2 * Theme.space.l
    radius: Theme.radius
    color: Theme.white

    component Line: Row {
        id: line
        property string label
        property string amount
        property color tint: Theme.dark
        property bool busy: false
        width: column.width
        PlainLabel {
            width: line.width * 0.55
            text: line.label
            elide: Text.ElideRight
            font.pixelSize: Theme.textBody
            color: line.tint
            horizontalAlignment: Text.AlignLeft
        }
        Row {
            width: line.width * 0.45
            layoutDirection: Config.isFa ? Qt.LeftToRight : Qt.RightToLeft
            spacing: Theme.space.xs
            Currency {
                anchors.verticalCenter: parent.verticalCenter
                color: line.tint
            }
            PlainLabel {
                visible: !line.busy
                text: line.amount
                font.pixelSize: Theme.textMedium
                font.bold: true
                color: line.tint
            }
            LoadingView {
                visible: line.busy
                color: Theme.main
                size: Theme.textMedium
            }
        }
    }

    Column {
        id: column
        x: Theme.space.l
        y: Theme.space.l
        width: root.width - 2 * Theme.space.l
        spacing: Theme.space.s

        PlainLabel {
            width: parent.width
            text: CheckoutController.words.yourBill
            elide: Text.ElideRight
            font.pixelSize: Theme.textLarge
            font.bold: true
            color: Theme.dark
            horizontalAlignment: Text.AlignLeft
        }
        Rectangle {
            width: parent.width
            height: band.implicitHeight + 2 * Theme.space.s
            radius: Theme.radiusSmall
            color: Theme.page
            Column {
                id: band
                x: Theme.space.s
                y: Theme.space.s
                width: parent.width - 2 * Theme.space.s
                spacing: Theme.space.s
                Line {
                    width: band.width
                    label: CheckoutController.words.productsTotal
                    amount: CartController.total
                }
                Line {
                    width: band.width
                    label: CheckoutController.words.shippingCost
                    amount: CheckoutController.shippingCost
                }
            }
        }
        Line {
            objectName: "billTotal"
            label: Helpers.word("total_amount")
            // Sent bare, unlike the prices above it.
            amount: Helpers.groupedPrice(root.totalText)
            tint: Theme.success
            busy: root.isBusy
        }
    }
}
