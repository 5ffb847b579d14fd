import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvanta

// The wallet share: a switch, and while on what the wallet pays.
Rectangle {
    id: root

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
                text: CheckoutController.words.payWithWallet
                Accessible.ignored: true
                elide: Text.ElideRight
                font.pixelSize: Theme.textMedium
                color: Theme.dark
                horizontalAlignment: Text.AlignLeft
            }
            Switch {
                id: toggle
                objectName: "walletSwitch"
                anchors.right: parent.right
                checked: root.vm.partialOn
                // The shop is still working out the total: a flip now would be thrown away.
                enabled: !root.vm.isBusy && !root.vm.isSending
                Material.accent: Theme.success
                Accessible.role: Accessible.CheckBox
                Accessible.name: CheckoutController.words.payWithWallet
                onToggled: {
                    root.vm.setPartialOn(checked)
                    checked = Qt.binding(() => root.vm.partialOn)
                }
            }
        }
        Rectangle {
            visible: root.vm.partialOn && CheckoutController.partialMessage.length > 0
            width: parent.width
            height: 1
            color: Theme.hairline
        }
        PlainLabel {
            visible: root.vm.partialOn && CheckoutController.partialMessage.length > 0
            width: parent.width
            text: CheckoutController.partialMessage
            wrapMode: Text.WordWrap
            font.pixelSize: Theme.textBody
            color: Theme.dark
            horizontalAlignment: Text.AlignLeft
        }
    }
}
