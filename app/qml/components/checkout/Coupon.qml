import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvanta

// The coupon panel: a switch, and while on the code field with its apply link.
Rectangle {
    id: root
    readonly property int fieldMinWidth: 120 // a text field beside a button never shrinks below this

    required property CheckoutScreenModel vm

    implicitHeight: column.implicitHeight + 2 * Theme.space.m
    radius: Theme.radius
    color: Theme.white

    Column {
        id: column
        x: Theme.space.l
        y: Theme.space.m
        width: root.width - 2 * Theme.space.l
        spacing: Theme.space.s

        Item {
            width: parent.width
            height: toggle.implicitHeight
            PlainLabel {
                anchors.left: parent.left
                anchors.right: toggle.left
                anchors.verticalCenter: parent.verticalCenter
                text: CheckoutController.words.haveCoupon
                Accessible.ignored: true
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
                // The shop is still working out the total: a flip now would be thrown away.
                enabled: !root.vm.isBusy && !root.vm.isSending
                Material.accent: Theme.success
                Accessible.role: Accessible.CheckBox
                Accessible.name: CheckoutController.words.haveCoupon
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

        // The field takes what the apply button leaves, mirrored with the rest of the page.
        RowLayout {
            visible: root.vm.couponOn
            width: parent.width
            height: Theme.inputHeight
            spacing: Theme.space.s
            TextField {
                id: code
                objectName: "couponField"
                Layout.fillWidth: true
                Layout.minimumWidth: root.fieldMinWidth
                Layout.alignment: Qt.AlignVCenter
                text: root.vm.couponText
                placeholderText: CheckoutController.words.coupon
                horizontalAlignment: TextInput.AlignLeft
                inputMethodHints: Qt.ImhNoPredictiveText
                Material.accent: Theme.main
                Accessible.name: CheckoutController.words.coupon
                onTextEdited: root.vm.couponText = text
                onAccepted: {
                    if (apply.enabled) {
                        root.vm.applyCoupon(code.text)
                    }
                }
            }
            ItemDelegate {
                id: apply
                objectName: "applyCoupon"
                Layout.alignment: Qt.AlignVCenter
                // A blank code would only be refused by the shop.
                enabled: !root.vm.isBusy && code.text.trim().length > 0
                Accessible.role: Accessible.Button
                Accessible.name: CheckoutController.words.applyCoupon
                onClicked: root.vm.applyCoupon(code.text)
                background: null
                contentItem: PlainLabel {
                    text: CheckoutController.words.applyCoupon
                    Accessible.ignored: true
                    font.pixelSize: Theme.textMedium
                    font.bold: true
                    color: apply.enabled ? Theme.sec : Theme.mutedText
                }
            }
        }
    }
}
