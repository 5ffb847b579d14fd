pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvanta

// Product search: type, then the keyboard's search action or the search icon.
Screen {
    id: root

    color: "white"

    SearchScreenModel {
        id: vm
    }

    // The field takes the keyboard once the screen is on top of the stack; focus taken while
    // the screen is still being built is lost when the stack parents it.
    Component.onCompleted: field.forceActiveFocus()
    StackView.onActivated: field.forceActiveFocus()

    // The same raised bar as the store's, with a real field in it.
    Rectangle {
        id: bar
        objectName: "searchBar"
        anchors.top: parent.top
        width: parent.width
        height: 64
        color: "white"
        z: 1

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
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            anchors.topMargin: 10
            anchors.bottomMargin: 10
            radius: 10
            color: "#F0F0F1"

            ToolButton {
                id: menu
                objectName: "menuButton"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: 44
                height: 44
                onClicked: SideMenu.requestOpen()
                contentItem: Icon {
                    name: "list"
                    color: Config.gray_color
                    size: 22
                }
            }

            TextField {
                id: field
                objectName: "searchField"
                anchors.left: menu.right
                anchors.right: go.left
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: 15
                color: Config.dark_color
                selectByMouse: true
                inputMethodHints: Qt.ImhNoPredictiveText
                EnterKey.type: Qt.EnterKeySearch
                Material.accent: Config.mainColor
                horizontalAlignment: TextInput.AlignLeft
                background: null
                onAccepted: vm.submit(text)
                onReleased: cursorPosition = TextCaret.afterTap(cursorPosition, length)
            }

            ToolButton {
                id: go
                objectName: "searchButton"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 44
                height: 44
                onClicked: vm.submit(field.text)
                contentItem: Icon {
                    name: "magnifying-glass"
                    color: Config.dark_color
                    size: 22
                }
            }
        }
    }

    BusyIndicator {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: bar.bottom
        anchors.topMargin: 48
        visible: vm.searching
        running: visible
        Material.accent: Config.mainColor
    }

    ListView {
        id: results
        objectName: "searchResults"
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        visible: !vm.searching && count > 0
        clip: true
        model: vm.results
        delegate: Product1 {
            width: results.width
        }
    }

    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: bar.bottom
        anchors.topMargin: 64
        visible: !vm.searching && results.count === 0
        text: vm.noResultsText
        color: Config.gray_color
        font.pixelSize: 15
    }

    // This screen's own side menu, opened by its menu button.
    ScreenDrawer {
        screen: root
    }
}
