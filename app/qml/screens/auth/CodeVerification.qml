import QtQuick
import QtQuick.Layouts
import Orvanta

// One-time-code sign-in (and registration, for a number the shop does not know yet).
Screen {
    id: root

    property string username
    property string method
    // The shop's answer about the code it sent: its countdown.
    property var codeDetails: ({})

    color: Theme.white

    CodeVerificationModel {
        id: vm
        home: HomeController
        auth: AuthController
        username: root.username
        method: root.method
        data: root.codeDetails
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
                text: Helpers.word("code_verifcation_title")
                color: Theme.dark
                font.pixelSize: Theme.textDisplay
                font.bold: true
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
            }

            PlainLabel {
                Layout.fillWidth: true
                text: Helpers.word("code_verifcation_help")
                color: Theme.gray
                font.pixelSize: Theme.textMedium
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
            }

            CodeInput {
                objectName: "codeInput"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: Theme.space.s
                entry: vm.entry
                label: Helpers.word("code_verifcation_title")
            }

            AuthField {
                id: displayName
                objectName: "displayNameField"
                Layout.fillWidth: true
                visible: vm.showDisplayName
                label: vm.displayNameLabel
                error: vm.displayNameError
                leftToRight: false
                caretToEnd: true
            }

            AuthField {
                id: referral
                objectName: "referralField"
                Layout.fillWidth: true
                visible: vm.showReferral
                label: Helpers.word("referral_code")
            }

            CodeCountdown {
                objectName: "countdown"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredHeight: implicitHeight
                opacity: vm.entry.countdownOver ? 0 : 1
                clock: vm.entry.clock
            }

            FilledButton {
                objectName: "verifyButton"
                Layout.fillWidth: true
                fill: Theme.buttonBg
                text: vm.entry.countdownOver ? Helpers.word("resend") : AuthController.codeButtonText
                enabled: vm.entry.countdownOver ? !vm.entry.resending : vm.entry.codeComplete
                Accessible.role: Accessible.Button
                Accessible.name: vm.entry.countdownOver ? Helpers.word("resend") : Helpers.word("code_verifcation_btn")
                onClicked: vm.entry.countdownOver ? vm.resend() : vm.verify(displayName.text, referral.text)
            }
        }
    }

    ScreenDrawer {
        screen: root
    }
}
