import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvanta

// The coupon panel: a switch, and while on the code field with its apply link.
Rectangle {
    id: root

    required property CheckoutScreenModel vm

    implicitHeight: column.implicitHeight + 2 * Theme.gap12
    radius: Theme.radius
    color: Theme.white

    Column {
        id: column
        x: Theme.gap16
        y: Theme.gap12
        width: root.width - 2 * Theme.gap16
        spacing: Theme.gap8

        Item {
            width: parent.width
            height: toggle.implicitHeight
            PlainLabel {
                anchors.left: parent.left
                anchors.right: toggle.left
                anchors.verticalCenter: parent.verticalCenter
                text: (CheckoutController.words.have_coupon ?? "")
                elide: Text.ElideRight
                font.pixelSize: Theme.textMedium
                color: Theme.dark
                horizontalAlignment: Text.AlignLeft
            }
            Switch {
                id: toggle
                objectName: "couponSwitch"
                anchors.right: parent.right
                checked: root.vm.couponOn
                Material.accent: Theme.success
                Accessible.role: Accessible.CheckBox
                Accessible.name: (CheckoutController.words.have_coupon ?? "")
                onToggled: {
                    root.vm.setCouponOn(checked)
                    checked = Qt.binding(() => root.vm.couponOn)
                }
            }
        }

        Rectangle {
            visible: root.vm.couponOn
            width: parent.width
            height: 1
            color: Theme.hairline
        }

        Item {
            visible: root.vm.couponOn
            width: parent.width
            height: Theme.inputHeight
            TextField {
                id: code
                objectName: "couponField"
                anchors.left: parent.left
                anchors.right: apply.left
                anchors.rightMargin: Theme.gap8
                anchors.verticalCenter: parent.verticalCenter
                text: root.vm.couponText
                placeholderText: (CheckoutController.words.coupon ?? "کد تخفیف")
                LayoutMirroring.enabled: false
                horizontalAlignment: TextInput.AlignLeft
                inputMethodHints: Qt.ImhNoPredictiveText
                Material.accent: Theme.main
                Accessible.name: (CheckoutController.words.coupon ?? "کد تخفیف")
                onTextEdited: root.vm.couponText = text
            }
            ItemDelegate {
                id: apply
                objectName: "applyCoupon"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                enabled: !root.vm.isBusy
                Accessible.role: Accessible.Button
                Accessible.name: (CheckoutController.words.apply_coupon ?? "")
                onClicked: root.vm.applyCoupon(code.text)
                background: null
                contentItem: PlainLabel {
                    text: (CheckoutController.words.apply_coupon ?? "")
                    font.pixelSize: Theme.textMedium
                    font.bold: true
                    color: Theme.sec
                }
            }
        }
    }
}
