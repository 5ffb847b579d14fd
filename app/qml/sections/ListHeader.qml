import QtQuick
import Orvanta

// Head of a product list: title and subtitle at the start side; "view all" at the end side
// when the list belongs to a category.
Item {
    id: root

    required property string title
    required property string subtitle
    // Empty when the list belongs to no category.
    required property string categoryId
    readonly property bool linked: categoryId.length > 0

    implicitHeight: texts.implicitHeight + Theme.unit * 5
    implicitWidth: Theme.previewWidth

    Column {
        id: texts
        anchors.left: parent.left
        anchors.right: viewAll.visible ? viewAll.left : parent.right
        anchors.leftMargin: Theme.space.l
        anchors.rightMargin: Theme.space.s
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.space.xxs

        PlainLabel {
            width: parent.width
            text: root.title
            color: Theme.dark
            font.pixelSize: Theme.textTitle
            font.bold: true
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignLeft
        }
        PlainLabel {
            width: parent.width
            visible: root.subtitle.length > 0
            text: root.subtitle
            color: Theme.gray
            font.pixelSize: Theme.textSmall
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignLeft
        }
    }

    PlainLabel {
        id: viewAll
        objectName: "viewAll"
        anchors.right: parent.right
        anchors.rightMargin: Theme.space.l
        anchors.verticalCenter: parent.verticalCenter
        visible: root.linked
        text: HomeController.word("view_all")
        color: Theme.sec
        font.pixelSize: Theme.textBody
        font.bold: true

        MouseArea {
            Accessible.role: Accessible.Button
            Accessible.name: HomeController.word("view_all") + " " + root.title
            anchors.fill: parent
            anchors.margins: -Theme.space.s
            onClicked: Links.openCategory(root.categoryId)
        }
    }
}
