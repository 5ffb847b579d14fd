pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvanta

// Choosing how the order ships, below the buyer's address.
Screen {
    id: root

    color: Theme.page

    ShippingModel {
        id: vm
        checkout: CheckoutController
        objectName: "shippingModel"
    }

    TitleBar {
        id: bar
        width: parent.width
        title: vm.title
        onBackClicked: Navigator.back()
    }

    Flickable {
        id: scroller
        anchors.top: bar.bottom
        anchors.bottom: sendBar.top
        width: parent.width
        contentHeight: column.implicitHeight + 2 * Theme.space.m
        clip: true

        Column {
            id: column
            x: Theme.space.m
            y: Theme.space.m
            width: scroller.width - 2 * Theme.space.m
            spacing: Theme.space.m

            UserCheckoutInfo {
                width: parent.width
                address: vm.address
                onEdit: vm.editInfo()
            }

            Rectangle {
                width: parent.width
                height: methods.implicitHeight + 2 * Theme.space.m
                radius: Theme.radius
                color: Theme.white

                Column {
                    id: methods
                    x: Theme.space.m
                    y: Theme.space.m
                    width: parent.width - 2 * Theme.space.m
                    spacing: Theme.space.xs
                    PlainLabel {
                        width: parent.width
                        text: vm.header
                        elide: Text.ElideRight
                        font.pixelSize: Theme.textLarge
                        font.bold: true
                        color: Theme.dark
                        horizontalAlignment: Text.AlignLeft
                    }
                    Rectangle {
                        width: parent.width
                        height: 1
                        color: Theme.hairline
                    }
                    Repeater {
                        model: vm.methods
                        // A row of its own, as the gateways: the style's indicator sat over the name.
                        delegate: ItemDelegate {
                            id: method
                            required property string methodId
                            required property string name
                            required property string cost
                            readonly property bool chosen: vm.chosenId === methodId
                            objectName: "method_" + methodId
                            width: methods.width
                            leftPadding: Theme.space.xs
                            rightPadding: Theme.space.xs
                            Accessible.role: Accessible.RadioButton
                            Accessible.name: method.name
                            Accessible.checkable: true
                            Accessible.checked: chosen
                            // The radio inside is what a screen reader reads, as on the gateways.
                            Accessible.ignored: true
                            onClicked: vm.chosenId = method.methodId
                            contentItem: RowLayout {
                                spacing: Theme.space.s
                                RadioButton {
                                    checked: method.chosen
                                    focusPolicy: Qt.NoFocus
                                    Material.accent: Theme.main
                                    Accessible.name: method.name
                                    onClicked: vm.chosenId = method.methodId
                                }
                                PlainLabel {
                                    Layout.fillWidth: true
                                    text: method.name
                                    Accessible.ignored: true
                                    elide: Text.ElideRight
                                    font.pixelSize: Theme.textMedium
                                    color: Theme.dark
                                    horizontalAlignment: Text.AlignLeft
                                }
                                Row {
                                    layoutDirection: Config.isFa ? Qt.LeftToRight : Qt.RightToLeft
                                    spacing: Theme.space.xs
                                    Currency { anchors.verticalCenter: parent.verticalCenter }
                                    PlainLabel {
                                        text: method.cost
                                        font.pixelSize: Theme.textMedium
                                        color: Theme.dark
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    Rectangle {
        id: sendBar
        anchors.bottom: parent.bottom
        width: parent.width
        height: Theme.buttonHeight + 2 * Theme.space.m
        color: Theme.white
        BusyButton {
            objectName: "sendButton"
            anchors.fill: parent
            anchors.margins: Theme.space.m
            text: Helpers.word("text_checkout")
            busy: vm.isSending
            enabled: vm.canSend
            onClicked: vm.send()
        }
    }

    ScreenDrawer {
        screen: root
    }
}
