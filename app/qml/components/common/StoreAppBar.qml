import QtQuick
import QtQuick.Controls
import Orvanta

// The bar at the top of the front page and the categories tab: a slightly raised strip
// holding a light grey box with the menu button at the start side and, filling the rest, a
// search field that is really a button to the search screen.
Rectangle {
    id: root

    readonly property string searchImage: HomeController.mediaEntry("search_img")

    implicitWidth: 360
    implicitHeight: 64
    color: "white"

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.bottom
        height: 3
        gradient: Gradient {
            GradientStop { position: 0; color: "#14000000" }
            GradientStop { position: 1; color: "#00000000" }
        }
    }

    Rectangle {
        id: box
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        anchors.topMargin: 10
        anchors.bottomMargin: 10
        radius: 10
        color: "#F0F0F1"

        MouseArea {
            objectName: "searchField"
            anchors.fill: parent
            onClicked: Navigator.push("SearchScreen", {})
        }

        ToolButton {
            id: menu
            objectName: "menuButton"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: 44
            height: 44
            onClicked: SideMenu.requestOpen()

            Icon {
                anchors.centerIn: parent
                name: "list"
                color: Config.gray_color
                size: 22
            }
        }

        Icon {
            id: glass
            anchors.left: menu.right
            anchors.verticalCenter: parent.verticalCenter
            name: "magnifying-glass"
            color: Config.gray_color
            size: 18
        }

        Label {
            anchors.left: glass.right
            anchors.right: picture.visible ? picture.left : parent.right
            anchors.leftMargin: 8
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            text: HomeController.word("search_in")
            color: Config.gray_color
            font.pixelSize: 14
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignLeft
        }

        Image {
            id: picture
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            visible: root.searchImage.length > 0
            source: visible ? root.searchImage : ""
            height: 26
            width: 60
            sourceSize.height: 52
            fillMode: Image.PreserveAspectFit
            horizontalAlignment: Image.AlignRight
            asynchronous: true
        }
    }
}
