import QtQuick
import QtQuick.Controls
import Orvanta

// The bar at the top of the front page and the categories tab: a slightly raised strip
// holding a light grey box with the menu button at the start side and, filling the rest, a
// search field that is really a button to the search screen.
Rectangle {
    id: root

    readonly property int logoWidth: 60
    readonly property int logoHeight: 26

    readonly property string searchImage: HomeController.mediaEntry("search_img")

    implicitWidth: Theme.previewWidth
    implicitHeight: Theme.appBarHeight
    color: Theme.white

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.bottom
        height: Theme.progressHeight
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.shadow }
            GradientStop { position: 1; color: Theme.transparent }
        }
    }

    Rectangle {
        id: box
        anchors.fill: parent
        anchors.leftMargin: Theme.space.m
        anchors.rightMargin: Theme.space.m
        anchors.topMargin: Theme.space.s
        anchors.bottomMargin: Theme.space.s
        radius: Theme.radiusMedium
        color: Theme.pressed

        MouseArea {
            objectName: "searchField"
            Accessible.role: Accessible.Button
            Accessible.name: Helpers.word("search_in")
            anchors.fill: parent
            onClicked: Navigator.push(Screens.Search, {})
        }

        ToolButton {
            id: menu
            objectName: "menuButton"
            Accessible.name: A11yText.menu
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.touchTarget
            height: Theme.touchTarget
            onClicked: SideMenu.requestOpen()

            Icon {
                anchors.centerIn: parent
                name: "list"
                color: Theme.gray
                size: Theme.iconSize
            }
        }

        Icon {
            id: glass
            anchors.left: menu.right
            anchors.verticalCenter: parent.verticalCenter
            name: "magnifying-glass"
            color: Theme.gray
            size: Theme.iconSmall
        }

        PlainLabel {
            anchors.left: glass.right
            anchors.right: picture.visible ? picture.left : parent.right
            anchors.leftMargin: Theme.space.s
            anchors.rightMargin: Theme.space.s
            anchors.verticalCenter: parent.verticalCenter
            text: HomeController.word("search_in")
            Accessible.ignored: true
            color: Theme.gray
            font.pixelSize: Theme.textMedium
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignLeft
        }

        Image {
            id: picture
            anchors.right: parent.right
            anchors.rightMargin: Theme.space.s
            anchors.verticalCenter: parent.verticalCenter
            visible: root.searchImage.length > 0
            source: visible ? root.searchImage : ""
            height: root.logoHeight
            width: root.logoWidth
            sourceSize.height: Theme.rowHeight
            fillMode: Image.PreserveAspectFit
            horizontalAlignment: Image.AlignRight
            asynchronous: true
        }
    }
}
