import QtQuick
import QtQuick.Layouts
import Orvanta

// A new account for shops that sign in by SMS: ask for a code, then register with it.
Screen {
    id: root

    property string username

    color: Theme.white

    RegisterScreenSMSModel {
        id: vm
        home: HomeController
        auth: AuthController
        username: root.username
    }

    function send(): void {
        vm.submit(displayName.text, password.text, referral.text)
    }

    // A desktop has no system back button.
    TitleBar {
        id: bar
        objectName: "authBack"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        onBackClicked: Navigator.requestBack()
    }

    Flickable {
        id: scroll
        anchors.fill: parent
        anchors.topMargin: bar.height
        anchors.margins: Theme.space.s
        contentHeight: column.implicitHeight + Theme.space.xl
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: column
            width: scroll.width
            spacing: Theme.unit * 5

            PlainLabel {
                Layout.fillWidth: true
                Layout.topMargin: Theme.space.l
                text: vm.header
                color: Theme.dark
                font.pixelSize: Theme.textLarge
                font.bold: true
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideRight
            }

            CodeInput {
                objectName: "codeInput"
                Layout.alignment: Qt.AlignHCenter
                entry: vm.entry
                label: Helpers.word("code_verifcation_title")
            }

            FilledButton {
                objectName: "sendCodeButton"
                Layout.fillWidth: true
                visible: !vm.entry.codeComplete && vm.entry.countdownOver
                enabled: !vm.entry.resending
                fill: Theme.buttonBg
                text: Helpers.word("send_code")
                Accessible.role: Accessible.Button
                Accessible.name: Helpers.word("send_code")
                onClicked: vm.sendCode()
            }

            CodeCountdown {
                objectName: "countdown"
                Layout.alignment: Qt.AlignHCenter
                visible: !vm.entry.codeComplete && !vm.entry.countdownOver
                clock: vm.entry.clock
            }

            AuthField {
                id: displayName
                objectName: "displayNameField"
                Layout.fillWidth: true
                label: Helpers.word("d_name")
                error: vm.displayNameError
                leftToRight: false
            }

            AuthField {
                id: password
                objectName: "passwordField"
                Layout.fillWidth: true
                label: Helpers.word("password_text")
                error: vm.passwordError
                password: true
            }

            AuthField {
                id: referral
                objectName: "referralField"
                Layout.fillWidth: true
                visible: vm.showReferral
                label: Helpers.word("referral_code")
            }

            FilledButton {
                objectName: "registerButton"
                Layout.fillWidth: true
                enabled: vm.entry.codeComplete
                fill: Theme.buttonBg
                text: vm.buttonText
                Accessible.role: Accessible.Button
                Accessible.name: Helpers.word("code_verifcation_btn")
                onClicked: root.send()
            }
        }
    }

    ScreenDrawer {
        screen: root
    }
}
