import QtQuick
import QtQuick.Controls
import Orvanta

// The small round "+" a product card carries: one more of its product in the cart.
Item {
    id: root

    required property var product

    implicitWidth: vm.shown ? Theme.gap32 + Theme.gap4 : 0
    implicitHeight: implicitWidth
    visible: vm.shown

    QuickAddCartModel {
        id: vm
        product: root.product
    }

    RoundButton {
        objectName: "quickAddButton"
        anchors.centerIn: parent
        width: Theme.gap24 + Theme.gap4
        height: width
        padding: 0
        enabled: !vm.busy
        Accessible.role: Accessible.Button
        Accessible.name: Helpers.word("add_cart") + " " + (root.product.title || "")
        onClicked: vm.add()
        background: Rectangle {
            radius: width / 2
            color: Theme.main
            opacity: vm.busy ? 0.6 : 1
        }
        contentItem: Icon {
            name: "plus"
            size: Theme.textTitle
            color: Theme.white
            bold: true
        }
    }
}
