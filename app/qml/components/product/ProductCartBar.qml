import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanta

// The product page's bottom bar: a notice, or the cart part at the start side and the price
// column at the end side. What shows is decided by the view model.
Rectangle {
    id: root

    required property ProductPageModel vm

    implicitHeight: vm.bottomBar === "none" ? 0 : 76
    visible: vm.bottomBar !== "none"
    color: "white"

    Rectangle {
        width: parent.width
        height: 1
        color: "#E6E7EA"
    }

    Label {
        anchors.centerIn: parent
        visible: root.vm.bottomBar === "notVerified" || root.vm.bottomBar === "outOfStock"
        text: Helpers.word(root.vm.bottomBar === "notVerified" ? "account_not_verified" : "o_stock")
        color: Config.mainColor
        font.pixelSize: 15
        font.bold: true
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        visible: root.vm.bottomBar === "cart"
        spacing: 12

        // The cart part: one of the add button, the in-cart note and the stepper.
        Item {
            Layout.alignment: Qt.AlignVCenter
            implicitWidth: root.vm.cartPart === "add" ? addPart.implicitWidth
                         : root.vm.cartPart === "inCart" ? inCartPart.implicitWidth
                         : root.vm.cartPart === "controls" ? stepperPart.implicitWidth : 0
            implicitHeight: 48

            FilledButton {
                id: addPart
                objectName: "addToCart"
                visible: root.vm.cartPart === "add"
                anchors.verticalCenter: parent.verticalCenter
                leftPadding: 28
                rightPadding: 28
                text: Helpers.word("add_cart")
                onClicked: root.vm.addToCart()
            }

            Row {
                id: inCartPart
                visible: root.vm.cartPart === "inCart"
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 40
                    height: 40
                    radius: 20
                    color: Config.mainColor
                    Label {
                        anchors.centerIn: parent
                        text: root.vm.number
                        color: "white"
                        font.pixelSize: 16
                        font.bold: true
                    }
                    MouseArea {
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
                        spacing: 2
                        Label {
                            text: Helpers.word("in_cart")
                            color: Config.dark_color
                            font.pixelSize: 13
                            font.bold: true
                        }
                        Row {
                            spacing: 4
                            Label {
                                text: Helpers.word("view")
                                color: Config.gray_color
                                font.pixelSize: 12
                            }
                            Label {
                                text: Helpers.word("cart")
                                color: Config.mainColor
                                font.pixelSize: 12
                                font.bold: true
                            }
                        }
                    }
                    // The words lead to the cart tab.
                    MouseArea {
                        anchors.fill: parent
                        onClicked: root.vm.goToCart()
                    }
                }
            }

            Rectangle {
                id: stepperPart
                visible: root.vm.cartPart === "controls"
                anchors.verticalCenter: parent.verticalCenter
                implicitWidth: stepperRow.implicitWidth + 8
                implicitHeight: 46
                radius: 10
                border.color: "#D5D7DB"
                color: "white"

                Row {
                    id: stepperRow
                    anchors.centerIn: parent

                    ToolButton {
                        width: 40
                        height: 40
                        enabled: root.vm.plusMode === "increase" || root.vm.plusMode === "refuse"
                        opacity: root.vm.plusMode === "absent" ? 0 : (enabled ? 1 : 0.35)
                        onClicked: root.vm.increase()
                        contentItem: Icon {
                            name: "plus"
                            color: Config.mainColor
                            size: 20
                        }
                    }

                    Item {
                        width: 44
                        height: 40

                        LoadingView {
                            anchors.centerIn: parent
                            visible: root.vm.middleMode === "spinner"
                            color: Config.mainColor
                            size: 14
                        }
                        Label {
                            anchors.centerIn: parent
                            visible: root.vm.middleMode === "number"
                            text: root.vm.number
                            color: Config.dark_color
                            font.pixelSize: 17
                            font.bold: true
                        }
                        TextField {
                            id: typed
                            anchors.fill: parent
                            visible: root.vm.middleMode === "field"
                            text: root.vm.quantityText
                            onTextEdited: root.vm.quantityText = text
                            onAccepted: root.vm.submitQuantity(text)
                            onReleased: cursorPosition = TextCaret.afterTap(cursorPosition, length)
                            inputMethodHints: Qt.ImhDigitsOnly
                            horizontalAlignment: TextInput.AlignHCenter
                            font.pixelSize: 17
                            font.bold: true
                            padding: 0
                            background: null
                        }
                    }

                    ToolButton {
                        width: 40
                        height: 40
                        onClicked: root.vm.decrease()
                        contentItem: Icon {
                            name: root.vm.minusMode === "delete" ? "trash" : "minus"
                            color: Config.mainColor
                            size: 20
                        }
                    }
                }
            }
        }

        Item { Layout.fillWidth: true }

        Column {
            Layout.alignment: Qt.AlignVCenter
            spacing: 4

            Row {
                anchors.right: parent.right
                spacing: 4
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.vm.sellPrice
                    color: Config.dark_color
                    font.pixelSize: 17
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
                spacing: 6
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.vm.disPrice
                    color: Config.gray_color
                    font.pixelSize: 12
                    font.strikeout: true
                }
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: badgeText.implicitWidth + 12
                    height: 20
                    radius: 10
                    color: Config.mainColor
                    Label {
                        id: badgeText
                        anchors.centerIn: parent
                        text: root.vm.discount + "%"
                        color: "white"
                        font.pixelSize: 11
                        font.bold: true
                    }
                }
            }
        }
    }
}
