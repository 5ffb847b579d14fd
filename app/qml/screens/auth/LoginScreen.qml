import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanta

// The sign-in screen: one identifier, then the shop decides what follows. Shown inside the
// account tab and inside screens that need a signed-in user; it has no frame of its own.
Item {
    id: root

    // The support row stays clear of the home screen's chat button.
    readonly property real chatClearance: support.visible ? support.height : 0

    LoginScreenModel {
        id: vm
        home: HomeController
        auth: AuthController
    }

    function send(): void {
        vm.submit(identifier.text)
    }

    // A desktop has no system back button; shown wherever back leads somewhere: a screen
    // beneath, or the home tab.
    TitleBar {
        id: bar
        objectName: "authBack"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        visible: Navigator.depth > 1 || HomeController.tab !== HomeController.Home
        height: visible ? implicitHeight : 0
        onBackClicked: Navigator.requestBack()
    }

    Flickable {
        id: scroll
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: bar.bottom
        anchors.bottom: support.top
        contentHeight: column.implicitHeight + Theme.space.xl
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: column
            width: scroll.width
            spacing: Theme.space.m

            AuthPicture {
                Layout.fillWidth: true
                Layout.topMargin: Theme.space.l
                source: vm.image
            }

            PlainLabel {
                Layout.fillWidth: true
                text: Helpers.word("text_login_btn")
                color: Theme.dark
                font.pixelSize: Theme.textDisplay
                font.bold: true
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
            }

            PlainLabel {
                Layout.fillWidth: true
                text: vm.prompt
                color: Theme.gray
                font.pixelSize: Theme.textMedium
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
            }

            AuthField {
                id: identifier
                objectName: "identifierField"
                Layout.fillWidth: true
                label: vm.prompt
                error: vm.fieldError
                numeric: vm.smsReg
                onAccepted: root.send()
            }

            ItemDelegate {
                objectName: "forgotPassword"
                visible: vm.showForgot
                Layout.fillWidth: true
                Accessible.role: Accessible.Link
                Accessible.name: Helpers.word("forget_pass_text")
                onClicked: vm.openRecovery()
                contentItem: Row {
                    spacing: Theme.space.s
                    Icon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "key"
                        color: Theme.main
                        size: Theme.iconSize
                    }
                    PlainLabel {
                        anchors.verticalCenter: parent.verticalCenter
                        text: Helpers.word("forget_pass_text")
                        Accessible.ignored: true
                        color: Theme.main
                        font.pixelSize: Theme.textMedium
                    }
                }
            }

            FilledButton {
                objectName: "signInButton"
                Layout.fillWidth: true
                fill: Theme.buttonBg
                text: AuthController.loginButtonText
                enabled: !vm.sending
                Accessible.role: Accessible.Button
                Accessible.name: Helpers.word("text_login_btn")
                onClicked: root.send()
            }

            ItemDelegate {
                objectName: "rulesLink"
                Layout.fillWidth: true
                Accessible.role: Accessible.Link
                Accessible.name: Helpers.word("viwe_low_text")
                onClicked: vm.openRules()
                contentItem: Column {
                    spacing: Theme.space.xs
                    PlainLabel {
                        width: parent.width
                        text: Helpers.word("text_low_app")
                        color: Theme.gray
                        font.pixelSize: Theme.textSmall
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignHCenter
                    }
                    PlainLabel {
                        width: parent.width
                        text: Helpers.word("viwe_low_text")
                        Accessible.ignored: true
                        color: Theme.main
                        font.pixelSize: Theme.textSmall
                        font.bold: true
                        horizontalAlignment: Text.AlignHCenter
                    }
                }
            }
        }
    }

    // Help for shoppers who cannot sign in, pinned to the bottom.
    Column {
        id: support
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: vm.supportArea && vm.supportContact.length > 0

        Rectangle {
            width: parent.width
            height: 1
            color: Theme.hairline
        }

        ItemDelegate {
            objectName: "supportRow"
            width: parent.width
            Accessible.role: Accessible.Button
            Accessible.name: Helpers.word("support") + " " + vm.supportContact
            onClicked: vm.callSupport()
            contentItem: RowLayout {
                spacing: Theme.space.s
                Icon {
                    Layout.preferredWidth: Theme.iconSize
                    Layout.preferredHeight: Theme.iconSize
                    name: "phone"
                    color: Theme.dark
                    size: Theme.iconSize
                }
                PlainLabel {
                    text: Helpers.word("support")
                    Accessible.ignored: true
                    color: Theme.dark
                    font.pixelSize: Theme.textMedium
                }
                PlainLabel {
                    Layout.fillWidth: true
                    text: vm.supportContact
                    Accessible.ignored: true
                    color: Theme.gray
                    font.pixelSize: Theme.textMedium
                    horizontalAlignment: Text.AlignRight
                    elide: Text.ElideRight
                }
                Icon {
                    Layout.preferredWidth: Theme.iconSize
                    Layout.preferredHeight: Theme.iconSize
                    name: Config.isFa ? "caret-left" : "caret-right"
                    color: Theme.gray
                    size: Theme.iconSize
                }
            }
        }
    }
}
