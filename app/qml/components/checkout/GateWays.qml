pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvanta

// The payment gateways, nothing chosen at first.
Rectangle {
    id: root

    required property CheckoutScreenModel vm

    implicitHeight: column.implicitHeight + 2 * Theme.gap12
    radius: Theme.radius
    color: Theme.white

    Column {
        id: column
        x: Theme.gap12
        y: Theme.gap12
        width: root.width - 2 * Theme.gap12
        spacing: Theme.gap4

        Label {
            x: Theme.gap4
            width: parent.width - Theme.gap8
            text: (CheckoutController.words.choose_payment ?? "انتخاب شیوه پرداخت  ")
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: Theme.textLarge
            font.bold: true
            color: Theme.dark
            horizontalAlignment: Text.AlignLeft
        }
        Repeater {
            model: root.vm.gateways
            delegate: RadioDelegate {
                id: gate
                required property var modelData
                objectName: "gateway_" + modelData.key
                width: column.width
                checked: root.vm.gatewayKey === modelData.key
                Material.accent: Theme.main
                Accessible.role: Accessible.RadioButton
                Accessible.name: modelData.title
                onClicked: root.vm.selectGateWay(modelData.key)
                indicator.x: gate.mirrored ? gate.width - gate.indicator.width - gate.rightPadding : gate.leftPadding
                contentItem: Row {
                    leftPadding: gate.indicator.width + Theme.gap8
                    spacing: Theme.gap8
                    NetworkImage {
                        anchors.verticalCenter: parent.verticalCenter
                        width: Theme.touchTarget - Theme.gap8
                        height: width
                        minLength: 1
                        fillMode: Image.PreserveAspectFit
                        background: Theme.transparent
                        source: gate.modelData.icon
                    }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        width: gate.availableWidth - gate.indicator.width - Theme.touchTarget - Theme.gap16
                        Label {
                            width: parent.width
                            text: gate.modelData.title
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.pixelSize: Theme.textMedium
                            color: Theme.dark
                            horizontalAlignment: Text.AlignLeft
                        }
                        Label {
                            visible: gate.modelData.walletLine.length > 0
                            width: parent.width
                            text: gate.modelData.walletLine
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.pixelSize: Theme.textSmall
                            color: Theme.gray
                            horizontalAlignment: Text.AlignLeft
                        }
                    }
                }
            }
        }
    }
}
