import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanta

// The product page's bottom bar: a notice, or the cart part at the start side and the price
// column at the end side. What shows is decided by the view model.
Rectangle {
    id: root

    required property ProductPageModel vm

    implicitHeight: vm.bottomBar === "none" ? 0 : Theme.cartBarHeight
    visible: vm.bottomBar !== "none"
    color: Theme.white

    Rectangle {
        width: parent.width
        height: 1
        color: Theme.barLine
    }

    Label {
        anchors.centerIn: parent
        visible: root.vm.bottomBar === "notVerified" || root.vm.bottomBar === "outOfStock"
        text: Helpers.word(root.vm.bottomBar === "notVerified" ? "account_not_verified" : "o_stock")
        color: Theme.main
        font.pixelSize: Theme.textLarge
        font.bold: true
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.gap16
        anchors.rightMargin: Theme.gap16
        visible: root.vm.bottomBar === "cart"
        spacing: Theme.gap12

        // The cart part: one of the add button, the in-cart note and the stepper.
        Item {
            Layout.alignment: Qt.AlignVCenter
            implicitWidth: root.vm.cartPart === "add" ? addPart.implicitWidth
                         : root.vm.cartPart === "inCart" ? inCartPart.implicitWidth
                         : root.vm.cartPart === "controls" ? stepperPart.implicitWidth : 0
            implicitHeight: Theme.buttonHeight

            FilledButton {
                id: addPart
                objectName: "addToCart"
                visible: root.vm.cartPart === "add"
                anchors.verticalCenter: parent.verticalCenter
                leftPadding: Theme.gap28
                rightPadding: Theme.gap28
                text: Helpers.word("add_cart")
                onClicked: root.vm.addToCart()
            }

            Row {
                id: inCartPart
                visible: root.vm.cartPart === "inCart"
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.gap10
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Theme.stepperButton
                    height: Theme.stepperButton
                    radius: Theme.radiusRound
                    color: Theme.main
                    Label {
                        anchors.centerIn: parent
                        text: root.vm.number
                        color: Theme.white
                        font.pixelSize: Theme.textTitle
                        font.bold: true
                    }
                    MouseArea {
                        Accessible.role: Accessible.Button
                        Accessible.name: root.vm.number + " " + Helpers.word("in_cart")
                        anchors.fill: parent
                        onClicked: root.vm.revealControls()
                    }
                }
                Item {
                    anchors.verticalCenter: parent.verticalCenter
                    width: words.implicitWidth
                    height: words.implicitHeight

                    Column {
                        id: words
                        spacing: Theme.gap2
                        Label {
                            text: Helpers.word("in_cart")
                            color: Theme.dark
                            font.pixelSize: Theme.textBody
                            font.bold: true
                        }
                        Row {
                            spacing: Theme.gap4
                            Label {
                                text: Helpers.word("view")
                                color: Theme.gray
                                font.pixelSize: Theme.textSmall
                            }
                            Label {
                                text: Helpers.word("cart")
                                color: Theme.main
                                font.pixelSize: Theme.textSmall
                                font.bold: true
                            }
                        }
                    }
                    // The words lead to the cart tab.
                    MouseArea {
                        Accessible.role: Accessible.Button
                        Accessible.name: Helpers.word("view") + " " + Helpers.word("cart")
                        anchors.fill: parent
                        onClicked: root.vm.goToCart()
                    }
                }
            }

            Rectangle {
                id: stepperPart
                visible: root.vm.cartPart === "controls"
                anchors.verticalCenter: parent.verticalCenter
                implicitWidth: stepperRow.implicitWidth + Theme.gap8
                implicitHeight: Theme.stepperHeight
                radius: Theme.radiusMedium
                border.color: Theme.border
                color: Theme.white

                Row {
                    id: stepperRow
                    anchors.centerIn: parent

                    ToolButton {
                        Accessible.name: A11yText.oneMore
                        width: Theme.stepperButton
                        height: Theme.stepperButton
                        enabled: root.vm.plusMode === "increase" || root.vm.plusMode === "refuse"
                        opacity: root.vm.plusMode === "absent" ? 0 : (enabled ? 1 : 0.35)
                        onClicked: root.vm.increase()
                        contentItem: Icon {
                            name: "plus"
                            color: Theme.main
                            size: Theme.iconStepper
                        }
                    }

                    Item {
                        width: Theme.touchTarget
                        height: Theme.stepperButton

                        LoadingView {
                            anchors.centerIn: parent
                            visible: root.vm.middleMode === "spinner"
                            color: Theme.main
                            size: Theme.iconMini
                        }
                        Label {
                            anchors.centerIn: parent
                            visible: root.vm.middleMode === "number"
                            text: root.vm.number
                            color: Theme.dark
                            font.pixelSize: Theme.textHeading
                            font.bold: true
                        }
                        TextField {
                            id: typed
                            Accessible.name: A11yText.quantity
                            anchors.fill: parent
                            visible: root.vm.middleMode === "field"
                            text: root.vm.quantityText
                            onTextEdited: root.vm.quantityText = text
                            onAccepted: root.vm.submitQuantity(text)
                            onReleased: cursorPosition = TextCaret.afterTap(cursorPosition, length)
                            inputMethodHints: Qt.ImhDigitsOnly
                            horizontalAlignment: TextInput.AlignHCenter
                            font.pixelSize: Theme.textHeading
                            font.bold: true
                            padding: 0
                            background: null
                        }
                    }

                    ToolButton {
                        Accessible.name: root.vm.minusMode === "delete" ? A11yText.removeFromCart : A11yText.oneLess
                        width: Theme.stepperButton
                        height: Theme.stepperButton
                        onClicked: root.vm.decrease()
                        contentItem: Icon {
                            name: root.vm.minusMode === "delete" ? "trash" : "minus"
                            color: Theme.main
                            size: Theme.iconStepper
                        }
                    }
                }
            }
        }

        Item { Layout.fillWidth: true }

        Column {
            Layout.alignment: Qt.AlignVCenter
            spacing: Theme.gap4

            Row {
                anchors.right: parent.right
                spacing: Theme.gap4
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.vm.sellPrice
                    color: Theme.dark
                    font.pixelSize: Theme.textHeading
                    font.bold: true
                }
                Currency {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.vm.sellPriceNumeric
                }
            }
            Row {
                anchors.right: parent.right
                visible: root.vm.showDiscount
                spacing: Theme.gap6
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.vm.disPrice
                    color: Theme.gray
                    font.pixelSize: Theme.textSmall
                    font.strikeout: true
                }
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: badgeText.implicitWidth + Theme.gap12
                    height: Theme.badgeHeight
                    radius: Theme.radiusMedium
                    color: Theme.main
                    Label {
                        id: badgeText
                        anchors.centerIn: parent
                        text: root.vm.discount + "%"
                        color: Theme.white
                        font.pixelSize: Theme.textTiny
                        font.bold: true
                    }
                }
            }
        }
    }
}
