import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanta

// The product page's bottom bar: a notice, or the cart part at the start side and the price
// column at the end side. What shows is decided by the view model.
Rectangle {
    id: root

    readonly property int iconMini: 14
    readonly property int iconStepper: 20
    readonly property int stepperButton: 40
    readonly property int stepperHeight: 46

    required property ProductPageModel vm
    readonly property CartStepper stepper: vm.stepper

    implicitHeight: vm.bottomBar === ProductPageModel.NoBar ? 0 : Theme.cartBarHeight
    visible: vm.bottomBar !== ProductPageModel.NoBar
    color: Theme.white

    Rectangle {
        width: parent.width
        height: 1
        color: Theme.barLine
    }

    PlainLabel {
        anchors.centerIn: parent
        visible: root.vm.bottomBar === ProductPageModel.NotVerified || root.vm.bottomBar === ProductPageModel.OutOfStock
        text: Helpers.word(root.vm.bottomBar === ProductPageModel.NotVerified ? "account_not_verified" : "o_stock")
        color: Theme.main
        font.pixelSize: Theme.textLarge
        font.bold: true
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.space.l
        anchors.rightMargin: Theme.space.l
        visible: root.vm.bottomBar === ProductPageModel.CartBar
        spacing: Theme.space.m

        // The cart part: one of the add button, the in-cart note and the stepper.
        Item {
            Layout.alignment: Qt.AlignVCenter
            implicitWidth: root.stepper.part === CartStepper.Add ? addPart.implicitWidth
                         : root.stepper.part === CartStepper.InCart ? inCartPart.implicitWidth
                         : root.stepper.part === CartStepper.Controls ? stepperPart.implicitWidth : 0
            implicitHeight: Theme.buttonHeight

            FilledButton {
                id: addPart
                objectName: "addToCart"
                visible: root.stepper.part === CartStepper.Add
                anchors.verticalCenter: parent.verticalCenter
                leftPadding: Theme.unit * 7
                rightPadding: Theme.unit * 7
                text: Helpers.word("add_cart")
                onClicked: root.vm.addToCart()
            }

            Row {
                id: inCartPart
                visible: root.stepper.part === CartStepper.InCart
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.space.s
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: root.stepperButton
                    height: root.stepperButton
                    radius: Theme.radiusRound
                    color: Theme.main
                    PlainLabel {
                        anchors.centerIn: parent
                        text: root.stepper.number
                        color: Theme.white
                        font.pixelSize: Theme.textTitle
                        font.bold: true
                    }
                    MouseArea {
                        Accessible.role: Accessible.Button
                        Accessible.name: root.stepper.number + " " + Helpers.word("in_cart")
                        anchors.fill: parent
                        onClicked: root.stepper.revealControls()
                    }
                }
                Item {
                    anchors.verticalCenter: parent.verticalCenter
                    width: words.implicitWidth
                    height: words.implicitHeight

                    Column {
                        id: words
                        spacing: Theme.space.xxs
                        PlainLabel {
                            text: Helpers.word("in_cart")
                            color: Theme.dark
                            font.pixelSize: Theme.textBody
                            font.bold: true
                        }
                        Row {
                            spacing: Theme.space.xs
                            PlainLabel {
                                text: Helpers.word("view")
                                color: Theme.gray
                                font.pixelSize: Theme.textSmall
                            }
                            PlainLabel {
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
                visible: root.stepper.part === CartStepper.Controls
                anchors.verticalCenter: parent.verticalCenter
                implicitWidth: stepperRow.implicitWidth + Theme.space.s
                implicitHeight: root.stepperHeight
                radius: Theme.radiusMedium
                border.color: Theme.border
                color: Theme.white

                Row {
                    id: stepperRow
                    anchors.centerIn: parent

                    ToolButton {
                        Accessible.name: A11yText.oneMore
                        width: root.stepperButton
                        height: root.stepperButton
                        enabled: root.stepper.plus === CartStepper.Increase || root.stepper.plus === CartStepper.Refuse
                        opacity: root.stepper.plus === CartStepper.Absent ? 0 : (enabled ? 1 : 0.35)
                        onClicked: root.stepper.increase()
                        contentItem: Icon {
                            name: "plus"
                            color: Theme.main
                            size: root.iconStepper
                        }
                    }

                    Item {
                        width: Theme.touchTarget
                        height: root.stepperButton

                        LoadingView {
                            anchors.centerIn: parent
                            visible: root.stepper.middle === CartStepper.Spinner
                            color: Theme.main
                            size: root.iconMini
                        }
                        PlainLabel {
                            anchors.centerIn: parent
                            visible: root.stepper.middle === CartStepper.Number
                            text: root.stepper.number
                            color: Theme.dark
                            font.pixelSize: Theme.textHeading
                            font.bold: true
                        }
                        TextField {
                            id: typed
                            Accessible.name: A11yText.quantity
                            anchors.fill: parent
                            visible: root.stepper.middle === CartStepper.Field
                            text: root.stepper.quantityText
                            onTextEdited: root.stepper.quantityText = text
                            onAccepted: root.stepper.submitQuantity(text)
                            onReleased: cursorPosition = TextCaret.afterTap(cursorPosition, length)
                            inputMethodHints: Qt.ImhDigitsOnly
                            horizontalAlignment: TextInput.AlignHCenter
                            font.pixelSize: Theme.textHeading
                            font.bold: true
                            // The style's own top and bottom padding win over `padding` and left
                            // the digit a sliver of the box.
                            padding: 0
                            topPadding: 0
                            bottomPadding: 0
                            background: null
                        }
                    }

                    ToolButton {
                        Accessible.name: root.stepper.minus === CartStepper.Delete ? A11yText.removeFromCart : A11yText.oneLess
                        width: root.stepperButton
                        height: root.stepperButton
                        onClicked: root.stepper.decrease()
                        contentItem: Icon {
                            name: root.stepper.minus === CartStepper.Delete ? "trash" : "minus"
                            color: Theme.main
                            size: root.iconStepper
                        }
                    }
                }
            }
        }

        Item { Layout.fillWidth: true }

        Column {
            Layout.alignment: Qt.AlignVCenter
            spacing: Theme.space.xs

            Row {
                anchors.right: parent.right
                spacing: Theme.space.xs
                PlainLabel {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.vm.price.sell
                    color: Theme.dark
                    font.pixelSize: Theme.textHeading
                    font.bold: true
                }
                Currency {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.vm.price.sellNumeric
                }
            }
            Row {
                anchors.right: parent.right
                visible: root.vm.price.showDiscount
                spacing: Theme.space.xs
                PlainLabel {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.vm.price.dis
                    color: Theme.gray
                    font.pixelSize: Theme.textSmall
                    font.strikeout: true
                }
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: badgeText.implicitWidth + Theme.space.m
                    height: Theme.badgeHeight
                    radius: Theme.radiusMedium
                    color: Theme.main
                    PlainLabel {
                        id: badgeText
                        anchors.centerIn: parent
                        text: root.vm.price.discount + "%"
                        color: Theme.white
                        font.pixelSize: Theme.textTiny
                        font.bold: true
                    }
                }
            }
        }
    }
}
