import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanta

// The password of a known account.
Screen {
    id: root

    property string username

    color: Theme.white

    PasswordScreenModel {
        id: vm
        home: HomeController
        auth: AuthController
        username: root.username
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
                text: Helpers.word("pass_title")
                color: Theme.dark
                font.pixelSize: Theme.textDisplay
                font.bold: true
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
            }

            // Built from escaped parts by the view model.
            Label {
                objectName: "passwordSubtitle"
                Layout.fillWidth: true
                text: vm.subtitle
                readonly property bool sanitized: true
                textFormat: Text.RichText
                Accessible.name: A11yText.plainText(text)
                color: Theme.gray
                font.pixelSize: Theme.textMedium
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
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
                objectName: "passwordButton"
                Layout.fillWidth: true
                fill: Theme.buttonBg
                text: AuthController.passwordButtonText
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
