pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvanta

// One labelled entry of the buyer's details form: a province or city drop-down, or a text field;
// a delegate of the form's entries.
Column {
    id: root

    required property int index
    required property string key
    required property string title
    required property bool isRequired
    required property int input
    required property CheckoutFormModel form
    readonly property bool isCity: input === CheckoutFormModel.City
    readonly property bool isProvince: input === CheckoutFormModel.Province

    spacing: Theme.space.xs
    visible: !isCity || form.showCity

    // As wide as the entry, so that it starts at the right edge when mirrored.
    Row {
        width: root.width
        spacing: Theme.space.xxs
        PlainLabel {
            text: root.title
            font.pixelSize: Theme.textBody
            color: Theme.dark
        }
        PlainLabel {
            visible: root.isRequired
            text: "*"
            font.pixelSize: Theme.textBody
            color: Theme.danger
        }
    }

    ChoiceDropDown {
        id: drop
        objectName: "dropDown_" + root.key
        visible: root.isProvince || root.isCity
        width: root.width
        model: root.isProvince ? root.form.stateOptions : (root.isCity ? root.form.cityOptions : null)
        placeholder: root.title + " را انتخاب کنید"
        currentIndex: root.isProvince ? root.form.stateIndex : -1
        Accessible.role: Accessible.ComboBox
        Accessible.name: root.title
        onPicked: index => {
            root.form.select(root.index, index)
            currentIndex = index
        }
        Connections {
            target: root.form
            function onCityChanged() {
                if (root.isCity)
                    drop.currentIndex = root.form.cityIndex
            }
        }
    }

    TextField {
        id: field
        objectName: "field_" + root.key
        visible: !root.isProvince && !root.isCity
        width: root.width
        text: root.form.text(root.index)
        font.pixelSize: Theme.textMedium
        selectByMouse: true
        Material.accent: Theme.main
        horizontalAlignment: TextInput.AlignLeft
        Accessible.name: root.title
        onTextEdited: root.form.setText(root.index, text)
        // A tap just before the last character lands at the end instead.
        onReleased: {
            if (selectionStart === selectionEnd && cursorPosition === length - 1)
                cursorPosition = length
        }
        Connections {
            target: root.form
            function onTextReset(index: int, text: string) {
                if (index === root.index)
                    field.text = text
            }
        }
    }
}
