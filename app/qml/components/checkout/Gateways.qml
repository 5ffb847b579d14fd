pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Controls.Material
import Orvanta

// The payment gateways, nothing chosen at first.
Rectangle {
    id: root

    required property CheckoutScreenModel vm

    implicitHeight: column.implicitHeight + 2 * Theme.space.m
    radius: Theme.radius
    color: Theme.white

    Column {
        id: column
        x: Theme.space.m
        y: Theme.space.m
        width: root.width - 2 * Theme.space.m
        spacing: Theme.space.xs

        PlainLabel {
            x: Theme.space.xs
            width: parent.width - Theme.space.s
            text: CheckoutController.words.choosePayment
            elide: Text.ElideRight
            font.pixelSize: Theme.textLarge
            font.bold: true
            color: Theme.dark
            horizontalAlignment: Text.AlignLeft
        }
        Repeater {
            model: root.vm.gateways
            // A row of its own rather than a RadioDelegate: the style's indicator sat over the title.
            delegate: ItemDelegate {
                id: gate
                required property string key
                required property string title
                required property string walletLine
                required property string logo
                readonly property bool chosen: root.vm.gatewayKey === key
                objectName: "gateway_" + key
                width: column.width
                leftPadding: Theme.space.xs
                rightPadding: Theme.space.xs
                Accessible.role: Accessible.RadioButton
                Accessible.name: gate.title
                Accessible.checkable: true
                Accessible.checked: chosen
                // The radio inside is what a screen reader reads: Qt Quick keeps a delegate's
                // own role (list item) and drops its checked state.
                Accessible.ignored: true
                onClicked: root.vm.selectGateWay(gate.key)
                contentItem: RowLayout {
                    spacing: Theme.space.s
                    RadioButton {
                        checked: gate.chosen
                        focusPolicy: Qt.NoFocus
                        Material.accent: Theme.main
                        Accessible.name: gate.title
                        onClicked: root.vm.selectGateWay(gate.key)
                    }
                    NetworkImage {
                        Layout.preferredWidth: Theme.touchTarget - Theme.space.s
                        Layout.preferredHeight: Theme.touchTarget - Theme.space.s
                        minLength: 1
                        fillMode: Image.PreserveAspectFit
                        background: Theme.transparent
                        source: gate.logo
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 0
                        PlainLabel {
                            Layout.fillWidth: true
                            text: gate.title
                            Accessible.ignored: true
                            elide: Text.ElideRight
                            font.pixelSize: Theme.textMedium
                            color: Theme.dark
                            horizontalAlignment: Text.AlignLeft
                        }
                        PlainLabel {
                            visible: gate.walletLine.length > 0
                            Layout.fillWidth: true
                            text: gate.walletLine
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
