pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Orvanta

// The buyer's address in short, with a way back to the form.
Rectangle {
    id: root

    required property shippingAddress address

    signal edit()

    implicitHeight: column.implicitHeight + 2 * Theme.space.l
    radius: Theme.radius
    color: Theme.white

    component Pair: PlainLabel {
        required property string label
        required property string value
        width: (column.width - Theme.space.m) / 2
        text: label + " : " + value
        elide: Text.ElideRight
        font.pixelSize: Theme.textBody
        color: Theme.dark
        horizontalAlignment: Text.AlignLeft
    }

    Column {
        id: column
        x: Theme.space.l
        y: Theme.space.l
        width: root.width - 2 * Theme.space.l
        spacing: Theme.space.s

        Row {
            spacing: Theme.space.s
            Icon {
                name: "circle"
                bold: true
                color: Theme.success
                size: Theme.textMedium
                anchors.verticalCenter: parent.verticalCenter
            }
            PlainLabel {
                width: column.width - Theme.textMedium - Theme.space.s
                text: root.address.fullName
                elide: Text.ElideRight
                font.pixelSize: Theme.textLarge
                font.bold: true
                color: Theme.dark
                horizontalAlignment: Text.AlignLeft
            }
        }
        Row {
            spacing: Theme.space.m
            Pair { label: CheckoutController.words.province; value: root.address.province }
            Pair { label: CheckoutController.words.city; value: root.address.city }
        }
        Row {
            spacing: Theme.space.m
            Pair { label: CheckoutController.words.postalCode; value: root.address.postalCode }
            Pair { label: Helpers.word("hint_text_phone"); value: root.address.phone }
        }
        ItemDelegate {
            objectName: "editInfo"
            anchors.right: parent.right
            padding: Theme.space.xs
            Accessible.role: Accessible.Button
            Accessible.name: CheckoutController.words.editInfo
            onClicked: root.edit()
            background: null
            contentItem: Row {
                spacing: Theme.space.xs
                PlainLabel {
                    text: CheckoutController.words.editInfo
                    Accessible.ignored: true
                    font.pixelSize: Theme.textBody
                    color: Theme.sec
                }
                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: Config.isFa ? "caret-left" : "caret-right"
                    size: Theme.textMedium
                    color: Theme.sec
                }
            }
        }
    }
}
