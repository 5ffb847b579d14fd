import QtQuick
import QtQuick.Layouts
import Orvanta

// A new account with a display name and a password.
Screen {
    id: root

    property string username

    color: Theme.white

    RegisterScreenModel {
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

            AuthField {
                id: displayName
                objectName: "displayNameField"
                Layout.fillWidth: true
                Layout.topMargin: Theme.space.l
                label: Helpers.word("d_name")
                error: vm.displayNameError
                leftToRight: false
                caretToEnd: true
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
