import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvanta

// The review form: stars with their name, the comment field and the submit control. Its
// content lives in the view model, so closing and reopening keeps it.
BottomSheet {
    id: root

    required property ListCommentProductModel vm

    PlainLabel {
        width: parent.width
        height: Theme.sheetTitleHeight
        text: root.vm.titleRate
        color: Theme.dark
        font.pixelSize: Theme.textLarge
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
    }

    Item {
        width: parent.width
        height: Theme.starsRowHeight
        RatingStars {
            anchors.centerIn: parent
            value: root.vm.rate
            interactive: true
            onChosen: (stars) => root.vm.setRate(stars)
        }
    }

    Rectangle {
        x: Theme.gap20
        width: parent.width - Theme.gap40
        height: 1
        color: Theme.placeholder
    }

    PlainLabel {
        x: Theme.gap20
        width: parent.width - Theme.gap40
        topPadding: Theme.gap16
        bottomPadding: Theme.gap6
        text: root.vm.reviewTitle
        color: Theme.dark
        font.pixelSize: Theme.textMedium
        horizontalAlignment: Text.AlignLeft
    }

    ScrollView {
        x: Theme.gap20
        width: parent.width - Theme.gap40
        height: Math.max(Theme.reviewFieldMin, Math.min(field.implicitHeight, Theme.reviewFieldMax))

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
            leftPadding: Theme.gap12
            rightPadding: Theme.gap12
            topPadding: Theme.gap10
            bottomPadding: Theme.gap10
            horizontalAlignment: TextEdit.AlignLeft
            background: Rectangle {
                radius: Theme.radiusMedium
                border.width: field.activeFocus ? 2 : 1
                border.color: root.vm.fieldError.length > 0 ? Theme.errorText : (field.activeFocus ? Theme.main : Theme.border)
            }
        }
    }

    PlainLabel {
        x: Theme.gap20
        width: parent.width - Theme.gap40
        visible: root.vm.fieldError.length > 0
        topPadding: Theme.gap4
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
            width: parent.width - Theme.gap40
            height: Theme.sheetButtonHeight
            fill: Theme.buttonBg
            text: Helpers.word("submit")
            onClicked: root.vm.submit()
        }
        Rectangle {
            anchors.centerIn: parent
            visible: root.vm.isSendComment
            width: Theme.starsRowHeight
            height: Theme.sheetButtonHeight
            radius: Theme.radius
            color: Theme.buttonBg
            BusyIndicator {
                anchors.centerIn: parent
                width: Theme.busySize
                height: Theme.busySize
                Material.accent: Theme.white
            }
        }
    }

    // A tap outside the field puts the keyboard away.
    TapHandler {
        onTapped: field.focus = false
    }
}
