import QtQuick
import Orvanta

// The small round "+" a product card carries: one more of its product in the cart.
Item {
    id: root

    required property productCardInfo product

    implicitWidth: vm.shown ? Theme.space.xxl + Theme.space.xs : 0
    implicitHeight: implicitWidth
    visible: vm.shown

    QuickAddCartModel {
        id: vm
        home: HomeController
        auth: AuthController
        cart: CartController
        product: root.product
    }

    // A mark and a tap area rather than a styled button: every card of a listing carries one,
    // and the button took half as long again to build. The white mark's plus is cut out, and
    // shows the shop's colour from the disc beneath it.
    Rectangle {
        anchors.centerIn: parent
        width: Theme.space.l
        height: width
        radius: width / 2
        color: Theme.main
        opacity: vm.busy || tap.pressed ? 0.6 : 1
    }

    Icon {
        objectName: "quickAddButton"
        anchors.centerIn: parent
        name: "plus"
        size: Theme.unit * 7
        color: Theme.white
        bold: true
    }

    MouseArea {
        id: tap
        anchors.fill: parent
        enabled: !vm.busy
        Accessible.role: Accessible.Button
        Accessible.name: Helpers.word("add_cart") + " " + root.product.title
        onClicked: vm.add()
    }
}
