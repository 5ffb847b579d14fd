pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvanta

// Product search: type, then the keyboard's search action or the search icon.
Screen {
    id: root

    color: Theme.white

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
        height: Theme.appBarHeight
        color: Theme.white
        z: 1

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
            anchors.fill: parent
            anchors.leftMargin: Theme.space.m
            anchors.rightMargin: Theme.space.m
            anchors.topMargin: Theme.space.s
            anchors.bottomMargin: Theme.space.s
            radius: Theme.radiusMedium
            color: Theme.pressed

            ToolButton {
                id: menu
                objectName: "menuButton"
                Accessible.name: A11yText.menu
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: Theme.touchTarget
                height: Theme.touchTarget
                onClicked: SideMenu.requestOpen()
                contentItem: Icon {
                    name: "list"
                    color: Theme.gray
                    size: Theme.iconSize
                }
            }

            TextField {
                id: field
                KeyNavigation.tab: go
                objectName: "searchField"
                Accessible.name: Helpers.word("search_in")
                anchors.left: menu.right
                anchors.right: go.left
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: Theme.textLarge
                color: Theme.dark
                selectByMouse: true
                inputMethodHints: Qt.ImhNoPredictiveText
                EnterKey.type: Qt.EnterKeySearch
                Material.accent: Theme.main
                horizontalAlignment: TextInput.AlignLeft
                background: null
                onAccepted: vm.submit(text)
                onReleased: cursorPosition = TextCaret.afterTap(cursorPosition, length)
            }

            ToolButton {
                id: go
                objectName: "searchButton"
                Accessible.name: Helpers.word("search_in")
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: Theme.touchTarget
                height: Theme.touchTarget
                onClicked: vm.submit(field.text)
                contentItem: Icon {
                    name: "magnifying-glass"
                    color: Theme.dark
                    size: Theme.iconSize
                }
            }
        }
    }

    BusyIndicator {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: bar.bottom
        anchors.topMargin: Theme.unit * 12
        visible: vm.searching
        running: visible
        Material.accent: Theme.main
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
        delegate: ProductRow {
            width: results.width
        }
    }

    PlainLabel {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: bar.bottom
        anchors.topMargin: Theme.unit * 16
        visible: !vm.searching && results.count === 0
        text: vm.noResultsText
        color: Theme.gray
        font.pixelSize: Theme.textLarge
    }

    // This screen's own side menu, opened by its menu button.
    ScreenDrawer {
        screen: root
    }
}
