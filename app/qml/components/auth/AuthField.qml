import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvanta

// A labelled text field of the sign-in screens with its message underneath. Passwords get
// the shared show-password toggle.
Column {
    id: root

    property string label
    property string error
    // Typed text runs left to right whatever the screen's direction.
    property bool leftToRight: true
    property bool numeric: false
    property bool password: false
    property bool caretToEnd: false
    property alias text: field.text

    signal accepted()

    spacing: Theme.space.xs

    TextField {
        id: field
        width: parent.width
        placeholderText: root.label
        Accessible.name: root.label || (root.password ? A11yText.password : "")
        // Qt Quick never gives out a password field's name; screen readers read the
        // description after the role instead.
        Accessible.description: root.password ? Accessible.name : ""
        font.pixelSize: Theme.textLarge
        color: Theme.dark
        selectByMouse: true
        Material.accent: Theme.main
        // The toggle stays at the right end. A left-to-right field (numbers, passwords) keeps
        // typed text to the left, but its empty hint, like every other field, sits at the
        // screen's start side.
        LayoutMirroring.enabled: false
        // Or the toggle and the hint inside would still take the page's mirroring: the toggle
        // sat over the dots.
        LayoutMirroring.childrenInherit: true
        horizontalAlignment: !Config.isFa || (root.leftToRight && field.length > 0) ? TextInput.AlignLeft
                                                                                     : TextInput.AlignRight
        inputMethodHints: root.numeric ? Qt.ImhDigitsOnly
                                       : (root.password ? Qt.ImhHiddenText | Qt.ImhNoPredictiveText | Qt.ImhSensitiveData
                                                        : Qt.ImhNoPredictiveText)
        echoMode: root.password && !AuthController.showPassword ? TextInput.Password : TextInput.Normal
        rightPadding: root.password ? Theme.touchTarget + Theme.space.xs : Theme.space.m
        onAccepted: root.accepted()
        onReleased: {
            if (root.caretToEnd) {
                cursorPosition = TextCaret.afterTap(cursorPosition, length)
            }
        }

        ToolButton {
            visible: root.password
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.touchTarget
            height: Theme.touchTarget
            focusPolicy: Qt.NoFocus
            Accessible.role: Accessible.Button
            Accessible.name: AuthController.showPassword ? Helpers.word("hide_password") || A11yText.hidePassword
                                                         : Helpers.word("show_password") || A11yText.showPassword
            onClicked: AuthController.setShowPassword(!AuthController.showPassword)
            contentItem: Icon {
                name: AuthController.showPassword ? "eye-slash" : "eye"
                color: Theme.gray
                size: Theme.iconSize
            }
        }
    }

    PlainLabel {
        width: parent.width
        visible: root.error.length > 0
        text: root.error
        color: Theme.danger
        font.pixelSize: Theme.textSmall
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignLeft
    }
}
