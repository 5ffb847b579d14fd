import QtQuick
import QtQuick.Layouts
import Orvanta

// The code from the recovery message and a new password.
Screen {
    id: root

    property string username
    // The shop's answer about the code it sent: its countdown.
    property var codeDetails: ({})

    color: Theme.white

    SetPasswordModel {
        id: vm
        home: HomeController
        auth: AuthController
        username: root.username
        data: root.codeDetails
    }

    function send(): void {
        vm.submit(password.text)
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
        anchors.leftMargin: Theme.unit * 5
        anchors.rightMargin: Theme.unit * 5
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
                onClicked: vm.resend()
            }

            CodeCountdown {
                objectName: "countdown"
                Layout.alignment: Qt.AlignHCenter
                visible: !vm.entry.codeComplete && !vm.entry.countdownOver
                clock: vm.entry.clock
            }

            AuthField {
                id: password
                objectName: "passwordField"
                Layout.fillWidth: true
                label: Helpers.word("password_text")
                error: vm.passwordError
                password: true
                onAccepted: root.send()
            }

            FilledButton {
                objectName: "resetButton"
                Layout.fillWidth: true
                enabled: vm.entry.codeComplete
                fill: Theme.buttonBg
                text: vm.buttonText
                Accessible.role: Accessible.Button
                Accessible.name: Helpers.word("text_lost_pass_btn")
                onClicked: root.send()
            }
        }
    }

    ScreenDrawer {
        screen: root
    }
}
