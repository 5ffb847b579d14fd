import QtQuick
import QtQuick.Controls
import Orvanta

// Head of a product list: title and subtitle at the start side; "view all" at the end side
// when the list belongs to a category.
Item {
    id: root

    required property var list
    readonly property bool linked: CardRules.hasCategoryLink(list.cat_id)
    readonly property string subtitle: list.subtitle ?? ""

    implicitHeight: texts.implicitHeight + 20
    implicitWidth: 360

    Column {
        id: texts
        anchors.left: parent.left
        anchors.right: viewAll.visible ? viewAll.left : parent.right
        anchors.leftMargin: 16
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        Label {
            width: parent.width
            text: root.list.title ?? ""
            color: Config.dark_color
            font.pixelSize: 16
            font.bold: true
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignLeft
        }
        Label {
            width: parent.width
            visible: root.subtitle.length > 0
            text: root.subtitle
            color: Config.gray_color
            font.pixelSize: 12
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignLeft
        }
    }

    Label {
        id: viewAll
        objectName: "viewAll"
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        visible: root.linked
        text: HomeController.word("view_all")
        color: Config.secColor
        font.pixelSize: 13
        font.bold: true

        MouseArea {
            anchors.fill: parent
            anchors.margins: -8
            onClicked: Links.openCategory(root.list.cat_id)
        }
    }
}
