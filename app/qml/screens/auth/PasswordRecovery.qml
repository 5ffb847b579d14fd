import QtQuick
import QtQuick.Layouts
import Orvanta

// A forgotten password: the shop sends a code to the identifier.
Screen {
    id: root

    color: Theme.white

    PasswordRecoveryModel {
        id: vm
        home: HomeController
        auth: AuthController
    }

    function send(): void {
        vm.submit(identifier.text)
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
                text: vm.prompt
                color: Theme.dark
                font.pixelSize: Theme.textLarge
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
            }

            AuthField {
                id: identifier
                objectName: "identifierField"
                Layout.fillWidth: true
                label: vm.prompt
                error: vm.identifierError
                numeric: vm.smsReg
                onAccepted: root.send()
            }

            FilledButton {
                objectName: "recoveryButton"
                Layout.fillWidth: true
                fill: Theme.buttonBg
                text: vm.buttonText
                enabled: !vm.busy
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
