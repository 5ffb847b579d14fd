pragma ComponentBehavior: Bound
import QtQuick
import Orvanta

// The buyer's details form, field by field as the shop describes it, with the save bar below.
Screen {
    id: root

    color: Theme.page

    CheckoutFormModel {
        id: vm
        checkout: CheckoutController
        objectName: "checkoutFormModel"
    }

    Component.onCompleted: vm.load()

    TitleBar {
        id: bar
        width: parent.width
        title: Helpers.word("text_checkout")
        onBackClicked: Navigator.back()
    }

    LoadingView {
        anchors.centerIn: parent
        visible: vm.view === CheckoutFormModel.Loading
    }

    Column {
        visible: vm.view === CheckoutFormModel.Failed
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
            Accessible.role: Accessible.Button
            Accessible.name: Helpers.word("try_again") || vm.failureText
            onClicked: vm.load()
        }
    }

    Flickable {
        id: scroller
        objectName: "formScroller"
        visible: vm.view === CheckoutFormModel.Form
        anchors.top: bar.bottom
        anchors.bottom: saveBar.top
        width: parent.width
        contentHeight: card.height + 2 * Theme.space.m
        clip: true

        Rectangle {
            id: card
            x: Theme.space.m
            y: Theme.space.m
            width: scroller.width - 2 * Theme.space.m
            height: entries.implicitHeight + 2 * Theme.space.l
            radius: Theme.radius
            color: Theme.white

            Column {
                // Not `form`: each entry has a property of that name, which would shadow it.
                id: entries
                x: Theme.space.l
                y: Theme.space.l
                width: parent.width - 2 * Theme.space.l
                spacing: Theme.space.m

                Row {
                    spacing: Theme.space.s
                    Icon {
                        name: "list-bullets"
                        color: Theme.success
                        size: Theme.iconSize
                    }
                    PlainLabel {
                        width: entries.width - Theme.iconSize - Theme.space.s
                        anchors.verticalCenter: parent.verticalCenter
                        text: CheckoutController.words.completeInfo
                        wrapMode: Text.WordWrap
                        font.pixelSize: Theme.textLarge
                        font.bold: true
                        color: Theme.dark
                        horizontalAlignment: Text.AlignLeft
                    }
                }

                Repeater {
                    model: vm.fields
                    delegate: CheckoutInput {
                        width: entries.width
                        form: vm
                    }
                }
            }
        }
    }

    Rectangle {
        id: saveBar
        visible: vm.view === CheckoutFormModel.Form
        anchors.bottom: parent.bottom
        width: parent.width
        height: visible ? Theme.buttonHeight + 2 * Theme.space.m + 1 : 0
        color: Theme.white
        Rectangle {
            width: parent.width
            height: 1
            color: Theme.hairline
        }
        BusyButton {
            objectName: "saveButton"
            anchors.fill: parent
            anchors.margins: Theme.space.m
            anchors.topMargin: Theme.space.m + 1
            text: CheckoutController.words.saveInfo
            busy: vm.sending
            onClicked: vm.save()
        }
    }

    ScreenDrawer {
        screen: root
    }
}
