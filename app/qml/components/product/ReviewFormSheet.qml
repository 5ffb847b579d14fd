import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvanta

// The review form: stars with their name, the comment field and the submit control. Its
// content lives in the view model, so closing and reopening keeps it.
BottomSheet {
    id: root

    required property ListCommentProductModel vm

    Label {
        width: parent.width
        height: 28
        text: root.vm.titleRate
        color: Config.dark_color
        font.pixelSize: 15
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
    }

    Item {
        width: parent.width
        height: 56
        RatingStars {
            anchors.centerIn: parent
            value: root.vm.rate
            interactive: true
            onChosen: (stars) => root.vm.setRate(stars)
        }
    }

    Rectangle {
        x: 20
        width: parent.width - 40
        height: 1
        color: "#EEEFF1"
    }

    Label {
        x: 20
        width: parent.width - 40
        topPadding: 16
        bottomPadding: 6
        text: root.vm.reviewTitle
        color: Config.dark_color
        font.pixelSize: 14
        horizontalAlignment: Text.AlignLeft
    }

    ScrollView {
        x: 20
        width: parent.width - 40
        height: Math.max(96, Math.min(field.implicitHeight, 200))

        TextArea {
            id: field
            text: root.vm.comment
            onTextChanged: root.vm.comment = text
            wrapMode: TextEdit.Wrap
            font.pixelSize: 14
            leftPadding: 12
            rightPadding: 12
            topPadding: 10
            bottomPadding: 10
            horizontalAlignment: TextEdit.AlignLeft
            background: Rectangle {
                radius: 10
                border.width: field.activeFocus ? 2 : 1
                border.color: root.vm.fieldError.length > 0 ? "#D32F2F" : (field.activeFocus ? Config.mainColor : "#D5D7DB")
            }
        }
    }

    Label {
        x: 20
        width: parent.width - 40
        visible: root.vm.fieldError.length > 0
        topPadding: 4
        text: root.vm.fieldError
        color: "#D32F2F"
        font.pixelSize: 12
        horizontalAlignment: Text.AlignLeft
    }

    Item {
        width: parent.width
        height: 76

        FilledButton {
            anchors.centerIn: parent
            visible: !root.vm.isSendComment
            width: parent.width - 40
            height: 50
            fill: Config.bg_btn
            text: Helpers.word("submit")
            onClicked: root.vm.submit()
        }
        Rectangle {
            anchors.centerIn: parent
            visible: root.vm.isSendComment
            width: 56
            height: 50
            radius: 8
            color: Config.bg_btn
            BusyIndicator {
                anchors.centerIn: parent
                width: 30
                height: 30
                Material.accent: "white"
            }
        }
    }

    // A tap outside the field puts the keyboard away.
    TapHandler {
        onTapped: field.focus = false
    }
}
