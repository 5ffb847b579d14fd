pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvanta

// The wallet: balance band, a button to charge it, the transactions. Charging happens in a
// bottom sheet and continues on the payment page.
Screen {
    id: root

    color: Theme.white

    WalletScreenModel {
        id: vm
        home: HomeController
        account: MyAccountController
        objectName: "walletModel"
    }

    Component.onCompleted: vm.start()

    Connections {
        target: vm
        function onChargeAccepted(): void {
            chargeSheet.close()
        }
    }

    TitleBar {
        id: bar
        color: Theme.main
        foreground: Theme.white
        centerTitle: true
        anchors.top: parent.top
        width: parent.width
        z: 1
        title: Helpers.word("wallet")
        onBackClicked: Navigator.back()
    }

    LoadingRetry {
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        visible: vm.state !== ScreenLoad.Loaded
        failed: vm.state === ScreenLoad.Failed
        onRetry: vm.start()
    }

    Flickable {
        id: page
        objectName: "walletPage"
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        visible: vm.state === ScreenLoad.Loaded
        clip: true
        contentHeight: column.implicitHeight

        Column {
            id: column
            width: page.width
            bottomPadding: Theme.space.xl

            Rectangle {
                objectName: "balanceBand"
                width: parent.width
                height: Theme.titleBarHeight + Theme.space.xl
                color: Theme.main

                Row {
                    anchors.left: parent.left
                    anchors.leftMargin: Theme.space.l
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Theme.space.s

                    Icon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "wallet"
                        color: Theme.white
                        size: Theme.iconSize
                    }
                    PlainLabel {
                        anchors.verticalCenter: parent.verticalCenter
                        text: vm.balanceLabel
                        color: Theme.white
                        font.pixelSize: Theme.textMedium
                    }
                }

                PlainLabel {
                    objectName: "balance"
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.space.l
                    anchors.verticalCenter: parent.verticalCenter
                    text: vm.balance + " " + vm.currency
                    color: Theme.white
                    font.pixelSize: Theme.textTitle
                    font.bold: true
                }
            }

            Item {
                width: parent.width
                height: Theme.buttonHeight + 2 * Theme.space.l

                FilledButton {
                    objectName: "chargeButton"
                    anchors.centerIn: parent
                    text: vm.chargeLabel
                    iconName: "plus-circle"
                    fill: Theme.sec
                    Accessible.role: Accessible.Button
                    Accessible.name: text
                    onClicked: chargeSheet.open()
                }
            }

            PlainLabel {
                x: Theme.space.l
                width: parent.width - 2 * Theme.space.l
                bottomPadding: Theme.space.s
                text: vm.transactionsLabel
                color: Theme.dark
                font.pixelSize: Theme.textTitle
                font.bold: true
            }

            Repeater {
                model: vm.transactions
                delegate: Item {
                    id: entry
                    required property string label
                    required property string amount
                    required property bool credit
                    required property int index
                    x: Theme.space.l
                    width: column.width - 2 * Theme.space.l
                    height: Theme.touchTarget + Theme.space.s

                    PlainLabel {
                        anchors.left: parent.left
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width * 0.5
                        elide: Text.ElideRight
                        text: entry.label
                        color: entry.credit ? Theme.success : Theme.danger
                        font.pixelSize: Theme.textMedium
                    }
                    PlainLabel {
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        text: entry.amount + " " + vm.currency
                        color: Theme.dark
                        font.pixelSize: Theme.textMedium
                    }
                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 1
                        color: Theme.hairline
                        visible: entry.index < vm.transactions.count - 1
                    }
                }
            }
        }
    }

    BottomSheet {
        id: chargeSheet
        objectName: "chargeSheet"

        Item {
            width: parent.width
            height: sheetColumn.implicitHeight
            Accessible.role: Accessible.Pane
            Accessible.name: vm.amountLabel

            TapHandler {
                // Taking the focus off the field puts the keyboard away.
                onTapped: amountField.focus = false
            }

            Column {
                id: sheetColumn
                x: Theme.unit * 5
                width: parent.width - 2 * Theme.unit * 5
                spacing: Theme.space.m

                TextField {
                    id: amountField
                    objectName: "amountField"
                    width: parent.width
                    placeholderText: vm.amountLabel
                    inputMethodHints: Qt.ImhDigitsOnly
                    font.pixelSize: Theme.textLarge
                    Material.accent: Theme.main
                    Accessible.name: vm.amountLabel
                    text: vm.amount
                    onTextEdited: vm.amount = text
                }

                PlainLabel {
                    objectName: "minimumLine"
                    width: parent.width
                    visible: vm.minimumShown
                    text: vm.minimumLine
                    wrapMode: Text.Wrap
                    color: Theme.gray
                    font.pixelSize: Theme.textBody
                }

                ChargeButton {
                    objectName: "submitCharge"
                    width: parent.width
                    text: Helpers.word("validity")
                    busy: vm.charging
                    // Below the shop's minimum a tap says so rather than doing nothing.
                    enabled: vm.checkPrice || (vm.minimumShown && vm.amount.length > 0)
                    onClicked: vm.charge()
                }
            }
        }
    }

    ScreenDrawer {
        screen: root
    }
}
