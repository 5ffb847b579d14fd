import QtQuick
import Orvanta

// The last order that still awaits payment, while the app has its payment address: the
// browser may not have opened, or the shopper may have closed the page.
Rectangle {
    id: root

    visible: OrderPlacement.payUrl !== ""
    height: visible ? row.implicitHeight + 2 * Theme.space.m : 0
    color: Theme.white

    Row {
        id: row
        x: Theme.space.m
        y: Theme.space.m
        width: parent.width - 2 * Theme.space.m
        spacing: Theme.space.m

        FilledButton {
            objectName: "payOrder"
            width: (parent.width - parent.spacing) / 2
            text: Config.isFa ? "پرداخت" : "Pay"
            fill: Theme.buttonBg
            Accessible.role: Accessible.Button
            Accessible.name: text
            onClicked: OrderPlacement.pay()
        }
        FilledButton {
            objectName: "copyPayLink"
            width: (parent.width - parent.spacing) / 2
            text: Config.isFa ? "کپی پیوند پرداخت" : "Copy link"
            fill: Theme.gray
            Accessible.role: Accessible.Button
            Accessible.name: text
            onClicked: OrderPlacement.copyPayLink()
        }
    }
}
