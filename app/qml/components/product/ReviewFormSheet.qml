import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvanta

// The review form: stars with their name, the comment field and the submit control. Its
// content lives in the view model, so closing and reopening keeps it.
BottomSheet {
    id: root

    readonly property int busySize: 30
    readonly property int sheetTitleHeight: 28
    readonly property int sheetButtonHeight: 50
    readonly property int starsRowHeight: 56
    readonly property int reviewFieldMin: 96
    readonly property int reviewFieldMax: 200

    required property ListCommentProductModel vm

    PlainLabel {
        width: parent.width
        height: root.sheetTitleHeight
        text: root.vm.titleRate
        color: Theme.dark
        font.pixelSize: Theme.textLarge
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
    }

    Item {
        width: parent.width
        height: root.starsRowHeight
        RatingStars {
            anchors.centerIn: parent
            value: root.vm.rate
            interactive: true
            onChosen: (stars) => root.vm.setRate(stars)
        }
    }

    Rectangle {
        x: Theme.unit * 5
        width: parent.width - Theme.unit * 10
        height: 1
        color: Theme.placeholder
    }

    PlainLabel {
        x: Theme.unit * 5
        width: parent.width - Theme.unit * 10
        topPadding: Theme.space.l
        bottomPadding: Theme.space.xs
        text: root.vm.reviewTitle
        color: Theme.dark
        font.pixelSize: Theme.textMedium
        horizontalAlignment: Text.AlignLeft
    }

    ScrollView {
        x: Theme.unit * 5
        width: parent.width - Theme.unit * 10
        height: Math.max(root.reviewFieldMin, Math.min(field.implicitHeight, root.reviewFieldMax))

        TextArea {
            id: field
            Accessible.name: root.vm.reviewTitle
            // Tab leaves the field for the submit button instead of typing a tab.
            KeyNavigation.priority: KeyNavigation.BeforeItem
            KeyNavigation.tab: submit
            text: root.vm.comment
            onTextChanged: root.vm.comment = text
            wrapMode: TextEdit.Wrap
            font.pixelSize: Theme.textMedium
            leftPadding: Theme.space.m
            rightPadding: Theme.space.m
            topPadding: Theme.space.s
            bottomPadding: Theme.space.s
            horizontalAlignment: TextEdit.AlignLeft
            background: Rectangle {
                radius: Theme.radiusMedium
                border.width: field.activeFocus ? 2 : 1
                border.color: root.vm.fieldError.length > 0 ? Theme.errorText : (field.activeFocus ? Theme.main : Theme.border)
            }
        }
    }

    PlainLabel {
        x: Theme.unit * 5
        width: parent.width - Theme.unit * 10
        visible: root.vm.fieldError.length > 0
        topPadding: Theme.space.xs
        text: root.vm.fieldError
        color: Theme.errorText
        font.pixelSize: Theme.textSmall
        horizontalAlignment: Text.AlignLeft
    }

    Item {
        width: parent.width
        height: Theme.cartBarHeight

        FilledButton {
            id: submit
            anchors.centerIn: parent
            visible: !root.vm.isSendComment
            width: parent.width - Theme.unit * 10
            height: root.sheetButtonHeight
            fill: Theme.buttonBg
            text: Helpers.word("submit")
            onClicked: root.vm.submit()
        }
        Rectangle {
            anchors.centerIn: parent
            visible: root.vm.isSendComment
            width: root.starsRowHeight
            height: root.sheetButtonHeight
            radius: Theme.radius
            color: Theme.buttonBg
            BusyIndicator {
                anchors.centerIn: parent
                width: root.busySize
                height: root.busySize
                Material.accent: Theme.white
            }
        }
    }

    // A tap outside the field puts the keyboard away.
    TapHandler {
        onTapped: field.focus = false
    }
}
