import QtQuick
import QtQuick.Layouts
import Orvanta

// One row: the discount pill at the start, the price (with the currency when it is a
// number) and the struck-out old price at the end. Shown only to shoppers who may buy.
Item {
    id: root

    objectName: "priceBlock"

    required property productCardInfo product
    readonly property string badge: product.discountBadge
    readonly property string price: product.sellPrice
    readonly property string oldPrice: product.oldPrice

    visible: HomeController.showAddToCart
    implicitHeight: visible ? Math.max(prices.implicitHeight, pill.implicitHeight) : 0
    implicitWidth: prices.implicitWidth + (pill.visible ? pill.implicitWidth + Theme.space.xs : 0)

    // The pill sits low, beside the old price, so a narrow card leaves the whole first line
    // to the price.
    Rectangle {
        id: pill
        objectName: "discountBadge"
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        visible: root.badge.length > 0
        implicitWidth: badgeText.implicitWidth + Theme.space.m
        implicitHeight: badgeText.implicitHeight + Theme.space.xxs
        width: implicitWidth
        height: implicitHeight
        radius: height / 2
        color: Theme.sale

        PlainLabel {
            id: badgeText
            anchors.centerIn: parent
            text: root.badge
            color: Theme.white
            font.pixelSize: Theme.textTiny
            font.bold: true
        }
    }

    ColumnLayout {
        id: prices
        anchors.right: parent.right
        anchors.top: parent.top
        spacing: 0

        RowLayout {
            spacing: Theme.space.xxs
            Layout.alignment: Qt.AlignRight

            PlainLabel {
                objectName: "sellPrice"
                text: root.price
                Accessible.ignored: true
                color: Theme.dark
                font.pixelSize: Theme.textMedium
                font.bold: true
            }
            Currency {
                objectName: "currency"
                visible: root.product.priceHasCurrency
                color: Theme.dark
            }
        }

        PlainLabel {
            objectName: "oldPrice"
            Layout.alignment: Qt.AlignRight
            visible: root.oldPrice.length > 0
            text: root.oldPrice
            color: Theme.gray
            font.pixelSize: Theme.textTiny
            font.strikeout: true
        }
    }
}
