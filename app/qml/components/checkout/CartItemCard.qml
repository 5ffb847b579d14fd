pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Orvanta

// One cart line: picture, title and chosen variations (opens the product), the price band,
// and the stepper with the delete button.
Rectangle {
    id: root

    required property int index
    required property string itemId
    required property string title
    required property string image
    required property var variations
    required property bool onSale
    required property string sellPrice
    required property int inCart
    required property string quantityText
    required property int plus
    required property bool typed
    property bool busy: false

    signal openProduct()
    signal increase()
    signal decrease()
    signal remove()
    signal quantityEdited(string text)
    signal quantitySubmitted(string text)

    implicitHeight: column.implicitHeight + 2 * Theme.space.m
    radius: Theme.radius
    color: Theme.white

    Column {
        id: column
        x: Theme.space.m
        y: Theme.space.m
        width: root.width - 2 * Theme.space.m
        spacing: Theme.space.s

        ItemDelegate {
            id: head
            objectName: "cartItemHead"
            // What the picture leaves to the title and the variation lines.
            readonly property real textWidth: width - (root.image.length > 0 ? Math.round(width / 5) + Theme.space.m : 0)
            width: parent.width
            padding: 0
            Accessible.role: Accessible.Button
            Accessible.name: root.title
            onClicked: root.openProduct()
            background: null
            contentItem: Row {
                spacing: Theme.space.m
                NetworkImage {
                    visible: root.image.length > 0
                    width: root.image.length > 0 ? Math.round(head.width / 5) : 0
                    height: width
                    minLength: 6
                    source: root.image
                }
                Column {
                    width: head.textWidth
                    spacing: Theme.space.xs
                    PlainLabel {
                        width: parent.width
                        text: root.title
                        Accessible.ignored: true
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        font.pixelSize: Theme.textMedium
                        font.bold: true
                        color: Theme.dark
                        horizontalAlignment: Text.AlignLeft
                    }
                    Repeater {
                        model: root.variations
                        delegate: PlainLabel {
                            required property string modelData
                            // Not parent: a line being removed has none while its card empties.
                            width: head.textWidth
                            text: modelData
                            elide: Text.ElideRight
                            font.pixelSize: Theme.textSmall
                            color: Theme.gray
                            horizontalAlignment: Text.AlignLeft
                        }
                    }
                }
            }
        }

        Rectangle {
            width: parent.width
            height: priceRow.implicitHeight + Theme.space.m
            radius: Theme.radiusSmall
            color: Theme.page
            Row {
                id: priceRow
                anchors.verticalCenter: parent.verticalCenter
                x: Theme.space.s
                width: parent.width - 2 * Theme.space.s
                PlainLabel {
                    width: parent.width / 2
                    text: Helpers.word(root.onSale ? "price_d" : "price")
                    elide: Text.ElideRight
                    font.pixelSize: Theme.textBody
                    color: root.onSale ? Theme.sale : Theme.gray
                    horizontalAlignment: Text.AlignLeft
                }
                Row {
                    width: parent.width / 2
                    layoutDirection: Config.isFa ? Qt.LeftToRight : Qt.RightToLeft
                    spacing: Theme.space.xs
                    Currency {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: Helpers.isNumeric(root.sellPrice)
                    }
                    PlainLabel {
                        text: root.sellPrice
                        font.pixelSize: Theme.textMedium
                        font.bold: true
                        color: Theme.dark
                    }
                }
            }
        }

        Item {
            width: parent.width
            height: Theme.touchTarget

            Rectangle {
                id: stepper
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: 3 * Theme.touchTarget + Theme.space.s
                height: Theme.touchTarget - Theme.space.xs
                radius: Theme.radius
                border.width: 1
                border.color: Theme.border
                color: Theme.white

                Row {
                    anchors.centerIn: parent
                    ToolButton {
                        objectName: "plusButton"
                        width: Theme.touchTarget
                        height: stepper.height
                        enabled: root.plus !== CartLines.PlusAbsent && !root.busy
                        opacity: root.plus === CartLines.PlusAbsent ? 0 : 1
                        Accessible.role: Accessible.Button
                        Accessible.name: A11yText.oneMoreOf(root.title)
                        onClicked: root.increase()
                        contentItem: Icon {
                            name: "plus"
                            size: Theme.iconSize - 4
                            color: Theme.main
                        }
                    }
                    Item {
                        width: Theme.touchTarget + Theme.space.s
                        height: stepper.height
                        PlainLabel {
                            anchors.centerIn: parent
                            visible: !root.typed
                            text: root.inCart
                            Accessible.role: Accessible.StaticText
                            Accessible.name: A11yText.quantityOf(root.title) + " " + root.inCart
                            font.pixelSize: Theme.textLarge
                            font.bold: true
                            color: Theme.dark
                        }
                        TextField {
                            id: field
                            objectName: "quantityField"
                            anchors.fill: parent
                            visible: root.typed
                            text: root.quantityText
                            horizontalAlignment: TextInput.AlignHCenter
                            verticalAlignment: TextInput.AlignVCenter
                            font.pixelSize: Theme.textLarge
                            font.bold: true
                            // The style's paddings leave room for a floating label and pushed the digits up.
                            padding: 0
                            topPadding: 0
                            bottomPadding: 0
                            inputMethodHints: Qt.ImhDigitsOnly
                            EnterKey.type: Qt.EnterKeyDone
                            background: null
                            Accessible.name: A11yText.quantityOf(root.title)
                            onTextEdited: root.quantityEdited(text)
                            onAccepted: root.quantitySubmitted(text)
                        }
                    }
                    ToolButton {
                        objectName: "minusButton"
                        width: Theme.touchTarget
                        height: stepper.height
                        enabled: !root.busy
                        Accessible.role: Accessible.Button
                        Accessible.name: A11yText.oneLessOf(root.title)
                        onClicked: root.decrease()
                        contentItem: Icon {
                            name: "minus"
                            size: Theme.iconSize - 4
                            color: Theme.main
                        }
                    }
                }
            }

            ToolButton {
                objectName: "deleteButton"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: Theme.touchTarget
                height: Theme.touchTarget
                enabled: !root.busy
                Accessible.role: Accessible.Button
                Accessible.name: A11yText.removeFromCartOf(root.title)
                onClicked: root.remove()
                contentItem: Icon {
                    name: "trash"
                    size: Theme.iconSize
                    color: Theme.danger
                }
            }
        }
    }
}
