pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvanta

// The profile editor: picture, names, e-mail, phone and a new password, saved in one go.
Screen {
    id: root
    readonly property int avatarEditor: 96       // the profile editor's picture

    color: Theme.white

    EditProfileModel {
        id: vm
        auth: AuthController
        objectName: "editProfileModel"
    }

    component ProfileField: TextField {
        id: field
        // E-mail, phone and password run left to right whatever the screen; names follow it.
        property bool leftToRight: false
        width: parent ? parent.width : 0
        font.pixelSize: Theme.textLarge
        selectByMouse: true
        Material.accent: Theme.main
        Accessible.name: placeholderText
        // An empty field's hint sits at the screen's start side. The hint is a child of the
        // field: it must not take the page's mirroring, which flipped it back.
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true
        horizontalAlignment: !Config.isFa || (field.leftToRight && field.length > 0) ? TextInput.AlignLeft : TextInput.AlignRight
        onReleased: cursorPosition = TextCaret.afterTap(cursorPosition, length)
    }

    TitleBar {
        id: bar
        color: Theme.main
        foreground: Theme.white
        centerTitle: true
        anchors.top: parent.top
        width: parent.width
        z: 1
        title: Helpers.word("myaccount_info")
        onBackClicked: Navigator.back()
    }

    Flickable {
        id: page
        objectName: "profileForm"
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        contentHeight: form.implicitHeight

        TapHandler {
            // Taking the focus off the fields puts the keyboard away.
            onTapped: page.forceActiveFocus()
        }

        Column {
            id: form
            x: Theme.unit * 5
            width: page.width - 2 * Theme.unit * 5
            topPadding: Theme.space.xl
            bottomPadding: Theme.space.xl
            spacing: Theme.space.l

            Item {
                width: parent.width
                height: root.avatarEditor

                Rectangle {
                    id: circle
                    objectName: "avatar"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: root.avatarEditor
                    height: root.avatarEditor
                    radius: width / 2
                    color: Theme.main

                    Image {
                        // The shopper's own pick, shown before it is uploaded.
                        readonly property bool pickedFile: true
                        anchors.fill: parent
                        visible: vm.isFile
                        source: vm.isFile ? vm.pictureUrl : ""
                        sourceSize.width: root.avatarEditor * 2
                        fillMode: Image.PreserveAspectCrop
                        asynchronous: true
                    }
                    NetworkImage {
                        anchors.fill: parent
                        visible: !vm.isFile && vm.avatar.length > 0
                        source: visible ? vm.avatar : ""
                        background: Theme.main
                    }
                    RoundedCorners {
                        radius: circle.radius
                        backdrop: Theme.white
                    }

                    Rectangle {
                        objectName: "pickPicture"
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        width: Theme.space.xxl - Theme.space.xxs
                        height: width
                        radius: Theme.radiusSmall
                        color: Theme.white
                        border.color: Theme.border
                        Accessible.role: Accessible.Button
                        Accessible.name: vm.pickName

                        Icon {
                            anchors.centerIn: parent
                            name: "camera"
                            color: Theme.dark
                            size: Theme.textTitle
                        }
                    }

                    MouseArea {
                        anchors.fill: parent
                        Accessible.role: Accessible.Button
                        Accessible.name: vm.pickName
                        onClicked: vm.pickPicture()
                    }
                }
            }

            Row {
                width: parent.width
                spacing: form.width * 0.2

                ProfileField {
                    id: firstName
                    objectName: "firstName"
                    width: form.width * 0.4
                    placeholderText: Helpers.word("f_name")
                    text: vm.firstName
                }
                ProfileField {
                    id: lastName
                    objectName: "lastName"
                    width: form.width * 0.4
                    placeholderText: Helpers.word("l_name")
                    text: vm.lastName
                }
            }

            ProfileField {
                id: displayName
                objectName: "displayName"
                placeholderText: Helpers.word("d_name")
                text: vm.displayName
            }
            ProfileField {
                id: email
                objectName: "email"
                placeholderText: Helpers.word("email")
                leftToRight: true
                inputMethodHints: Qt.ImhEmailCharactersOnly
                text: vm.email
            }
            ProfileField {
                id: phone
                objectName: "phone"
                placeholderText: Helpers.word("hint_text_phone")
                leftToRight: true
                inputMethodHints: Qt.ImhDialableCharactersOnly
                text: vm.phone
            }
            ProfileField {
                id: password
                objectName: "password"
                placeholderText: Helpers.word("password_text")
                leftToRight: true
                echoMode: TextInput.Password
            }
            ProfileField {
                id: repeatPassword
                objectName: "repeatPassword"
                placeholderText: Helpers.word("r_pass")
                leftToRight: true
                echoMode: TextInput.Password
            }

            Item {
                width: parent.width
                height: Theme.space.xxl
            }

            FilledButton {
                objectName: "updateButton"
                width: parent.width
                implicitHeight: Theme.buttonHeight + Theme.space.xxs
                text: Helpers.word("update")
                fill: Theme.buttonBg
                enabled: !vm.sending
                Accessible.role: Accessible.Button
                Accessible.name: text
                onClicked: vm.save(firstName.text, lastName.text, displayName.text, email.text, phone.text,
                                   password.text, repeatPassword.text)
            }

            PlainLabel {
                objectName: "sendingText"
                width: parent.width
                visible: text !== ""
                text: vm.sendingText
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                color: Theme.mutedText
                font.pixelSize: Theme.textSmall
            }
        }
    }

    ScreenDrawer {
        screen: root
    }
}
