pragma ComponentBehavior: Bound
import QtQuick
import Orvanta

// The cart tab: item cards with steppers and a footer, the empty cart with suggestions, or
// what went wrong with a way to try again.
Screen {
    id: root

    // The continue bar stays clear of the home screen's chat button.
    readonly property real chatClearance: footer.height

    color: vm.view === CartScreenModel.Items ? Theme.page : Theme.white

    CartScreenModel {
        id: vm
        objectName: "cartScreenModel"
    }

    Component.onCompleted: vm.load()

    Rectangle {
        id: bar
        width: parent.width
        height: Theme.buttonHeight + Theme.gap8
        color: Theme.white
        z: 1
        PlainLabel {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.gap16
            horizontalAlignment: Text.AlignHCenter
            text: Helpers.word("cart")
            elide: Text.ElideRight
            font.pixelSize: Theme.textHeading
            font.bold: true
            color: Theme.dark
        }
    }

    Column {
        objectName: "cartPlaceholder"
        visible: vm.view === CartScreenModel.Loading
        anchors.top: bar.bottom
        anchors.topMargin: Theme.gap12
        x: Theme.gap12
        width: parent.width - 2 * Theme.gap12
        spacing: Theme.gap12
        Repeater {
            model: 4
            delegate: Rectangle {
                width: parent.width
                height: Theme.cartRowHeight
                radius: Theme.radius
                color: Theme.placeholder
                SequentialAnimation on opacity {
                    running: vm.view === CartScreenModel.Loading
                    loops: Animation.Infinite
                    NumberAnimation { to: 0.5; duration: 700 }
                    NumberAnimation { to: 1; duration: 700 }
                }
            }
        }
    }

    Column {
        objectName: "cartFailed"
        visible: vm.view === CartScreenModel.Failed
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.gap32
        spacing: Theme.gap16
        PlainLabel {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: vm.failureText
            font.pixelSize: Theme.textLarge
            color: Theme.dark
        }
        FilledButton {
            objectName: "retryButton"
            anchors.horizontalCenter: parent.horizontalCenter
            iconName: "arrow-clockwise"
            text: Helpers.word("try_again")
            enabled: !vm.busy
            Accessible.role: Accessible.Button
            Accessible.name: Helpers.word("try_again") || vm.failureText
            onClicked: vm.load()
        }
    }

    Flickable {
        objectName: "emptyCart"
        visible: vm.view === CartScreenModel.Empty
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: empty.implicitHeight + Theme.gap32
        clip: true
        onDragEnded: if (contentY < -Theme.buttonHeight) vm.load()

        Column {
            id: empty
            y: Theme.gap24
            width: parent.width
            spacing: Theme.gap24
            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width * 0.6, Theme.emptyPicture)
                height: width
                source: vm.emptyImage
                sourceSize.width: 2 * Theme.emptyPicture
                fillMode: Image.PreserveAspectFit
            }
            ProductStrip {
                width: parent.width
                visible: Object.keys(vm.suggestions).length > 0
                list: vm.suggestions
            }
        }
    }

    ListView {
        id: list
        objectName: "cartList"
        visible: vm.view === CartScreenModel.Items
        anchors.top: bar.bottom
        anchors.bottom: footer.top
        width: parent.width
        clip: true
        spacing: Theme.gap10
        topMargin: Theme.gap10
        // The last card scrolls clear of the chat button.
        bottomMargin: Theme.gap10 + Theme.fabSize + Theme.gap16
        model: vm.lines
        onDragEnded: if (contentY < -topMargin - Theme.buttonHeight) vm.load()
        delegate: CartItemCard {
            x: Theme.gap10
            width: list.width - 2 * Theme.gap10
            busy: vm.busy
            onOpenProduct: vm.openProduct(index)
            onIncrease: vm.increase(index)
            onDecrease: vm.decrease(index)
            onRemove: vm.remove(index)
            onQuantityEdited: text => vm.editQuantity(index, text)
            onQuantitySubmitted: text => vm.submitQuantity(index, text)
        }
    }

    Rectangle {
        id: footer
        objectName: "cartFooter"
        visible: vm.view === CartScreenModel.Items
        anchors.bottom: parent.bottom
        width: parent.width
        height: visible ? Theme.buttonHeight + 2 * Theme.gap16 : 0
        color: Theme.white

        Column {
            anchors.left: parent.left
            anchors.leftMargin: Theme.gap16
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width / 2 - Theme.gap10 - Theme.gap16
            PlainLabel {
                width: parent.width
                text: Helpers.word("cart_total")
                elide: Text.ElideRight
                font.pixelSize: Theme.textSmall
                color: Theme.gray
                horizontalAlignment: Text.AlignLeft
            }
            Row {
                spacing: Theme.gap4
                PlainLabel {
                    objectName: "cartTotal"
                    text: vm.cartTotal
                    font.pixelSize: Theme.textTitle
                    font.bold: true
                    color: Theme.dark
                }
                Currency {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: vm.cartTotalNumeric
                }
            }
        }

        FilledButton {
            id: go
            objectName: "continueButton"
            anchors.right: parent.right
            anchors.rightMargin: Theme.gap16
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width / 2 - Theme.gap32 - Theme.gap8
            height: Theme.buttonHeight
            leftPadding: Theme.gap8
            rightPadding: Theme.gap8
            enabled: !vm.busy
            text: vm.busy ? "" : Helpers.word("continuation")
            Accessible.role: Accessible.Button
            Accessible.name: Helpers.word("continuation")
            onClicked: vm.continueCheckout()
            LoadingView {
                anchors.centerIn: parent
                visible: vm.busy
                color: Theme.white
                size: Theme.textDisplay
            }
        }
    }
}
