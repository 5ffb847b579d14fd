pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvanta

// One labelled entry of the buyer's details form: a province or city drop-down, or a text field.
Column {
    id: root

    required property var entry
    required property CheckoutFormModel form
    readonly property bool isCity: entry.input === CheckoutFormModel.City
    readonly property bool isProvince: entry.input === CheckoutFormModel.Province
    readonly property var options: isProvince ? form.stateOptions : (isCity ? form.cityOptions : [])

    function indexOf(list: var, value: string): int {
        for (let i = 0; i < list.length; ++i) {
            if (list[i].value === value)
                return i
        }
        return -1
    }

    spacing: Theme.space.xs
    visible: !isCity || form.showCity

    // As wide as the entry, so that it starts at the right edge when mirrored.
    Row {
        width: root.width
        spacing: Theme.space.xxs
        PlainLabel {
            text: root.entry.title
            font.pixelSize: Theme.textBody
            color: Theme.dark
        }
        PlainLabel {
            visible: root.entry.isRequired
            text: "*"
            font.pixelSize: Theme.textBody
            color: Theme.danger
        }
    }

    ChoiceDropDown {
        id: drop
        objectName: "dropDown_" + root.entry.key
        visible: root.isProvince || root.isCity
        width: root.width
        model: root.options
        placeholder: root.entry.title + " را انتخاب کنید"
        currentIndex: root.indexOf(root.options, root.isProvince ? root.form.text(root.entry.index) : "")
        Accessible.role: Accessible.ComboBox
        Accessible.name: root.entry.title
        onPicked: index => {
            root.form.select(root.entry.index, root.options[index])
            currentIndex = index
        }
        Connections {
            target: root.form
            function onCityChanged() {
                if (root.isCity)
                    drop.currentIndex = root.indexOf(root.options, root.form.text(root.entry.index))
            }
        }
    }

    TextField {
        id: field
        objectName: "field_" + root.entry.key
        visible: !root.isProvince && !root.isCity
        width: root.width
        text: root.form.text(root.entry.index)
        font.pixelSize: Theme.textMedium
        selectByMouse: true
        Material.accent: Theme.main
        horizontalAlignment: TextInput.AlignLeft
        Accessible.name: root.entry.title
        onTextEdited: root.form.setText(root.entry.index, text)
        // A tap just before the last character lands at the end instead.
        onReleased: {
            if (selectionStart === selectionEnd && cursorPosition === length - 1)
                cursorPosition = length
        }
        Connections {
            target: root.form
            function onTextReset(index: int, text: string) {
                if (index === root.entry.index)
                    field.text = text
            }
        }
    }
}
