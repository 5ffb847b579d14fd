pragma ComponentBehavior: Bound
import QtQuick
import Orvanta

// The cart tab: item cards with steppers and a footer, the empty cart with suggestions, or
// what went wrong with a way to try again.
Screen {
    id: root
    readonly property int cartRowHeight: 132 // placeholder rows while the cart loads
    readonly property int emptyPicture: 240  // the empty-cart picture

    // The continue bar stays clear of the home screen's chat button.
    readonly property real chatClearance: footer.height

    color: vm.view === CartScreenModel.Items ? Theme.page : Theme.white

    CartScreenModel {
        id: vm
        home: HomeController
        cart: CartController
        objectName: "cartScreenModel"
    }

    Component.onCompleted: vm.load()

    Rectangle {
        id: bar
        width: parent.width
        height: Theme.buttonHeight + Theme.space.s
        color: Theme.white
        z: 1
        PlainLabel {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.space.l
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
        anchors.topMargin: Theme.space.m
        x: Theme.space.m
        width: parent.width - 2 * Theme.space.m
        spacing: Theme.space.m
        Repeater {
            model: 4
            delegate: Rectangle {
                width: parent.width
                height: root.cartRowHeight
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
        width: parent.width - 2 * Theme.space.xxl
        spacing: Theme.space.l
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
        contentHeight: empty.implicitHeight + Theme.space.xxl
        clip: true
        onDragEnded: if (contentY < -Theme.buttonHeight) vm.load()

        Column {
            id: empty
            y: Theme.space.xl
            width: parent.width
            spacing: Theme.space.xl
            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width * 0.6, root.emptyPicture)
                height: width
                source: vm.emptyImage
                sourceSize.width: 2 * root.emptyPicture
                fillMode: Image.PreserveAspectFit
            }
            ProductStrip {
                width: parent.width
                visible: vm.suggestionsShown
                strip: vm.suggestions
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
        spacing: Theme.space.s
        topMargin: Theme.space.s
        // The last card scrolls clear of the chat button.
        bottomMargin: Theme.space.s + Theme.fabClearance
        model: vm.lines
        onDragEnded: if (contentY < -topMargin - Theme.buttonHeight) vm.load()
        delegate: CartItemCard {
            x: Theme.space.s
            width: list.width - 2 * Theme.space.s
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
        height: visible ? Theme.buttonHeight + 2 * Theme.space.l : 0
        color: Theme.white

        Column {
            anchors.left: parent.left
            anchors.leftMargin: Theme.space.l
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width / 2 - Theme.space.s - Theme.space.l
            PlainLabel {
                width: parent.width
                text: Helpers.word("cart_total")
                elide: Text.ElideRight
                font.pixelSize: Theme.textSmall
                color: Theme.gray
                horizontalAlignment: Text.AlignLeft
            }
            Row {
                spacing: Theme.space.xs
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
            anchors.rightMargin: Theme.space.l
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width / 2 - Theme.space.xxl - Theme.space.s
            height: Theme.buttonHeight
            leftPadding: Theme.space.s
            rightPadding: Theme.space.s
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
