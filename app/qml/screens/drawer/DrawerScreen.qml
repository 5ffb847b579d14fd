pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanta

// The side menu's panel: the user or a sign-in button, the fixed entries, the shop's own
// menu, sign-out when signed in, then the shop's social links.
Rectangle {
    id: root

    readonly property int drawerHeader: 190
    readonly property int socialIcon: 32

    color: Theme.white
    LayoutMirroring.enabled: Config.isFa
    LayoutMirroring.childrenInherit: true

    DrawerScreenModel {
        id: vm
        home: HomeController
        auth: AuthController
        sideMenu: SideMenu
    }

    component EntryRow: ItemDelegate {
        id: row
        property string label
        property string iconName
        property bool divider: true
        width: ListView.view ? ListView.view.width : implicitWidth
        height: Theme.buttonHeight
        Accessible.role: Accessible.MenuItem
        // A shop without the entry's word still names it.
        Accessible.name: row.label || row.iconName
        contentItem: RowLayout {
            spacing: Theme.space.m
            Icon {
                Layout.preferredWidth: Theme.iconSize
                Layout.preferredHeight: Theme.iconSize
                visible: row.iconName.length > 0
                name: row.iconName
                color: Theme.dark
                size: Theme.iconSize
            }
            PlainLabel {
                Layout.fillWidth: true
                text: row.label
                Accessible.ignored: true
                color: Theme.dark
                font.pixelSize: Theme.textMedium
                maximumLineCount: 1
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignLeft
            }
        }
        Rectangle {
            visible: row.divider
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            color: Theme.hairline
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // Signed in: the user over the shop's header picture.
        ItemDelegate {
            objectName: "drawerUser"
            visible: vm.signedIn
            Layout.fillWidth: true
            Layout.preferredHeight: root.drawerHeader
            padding: 0
            Accessible.role: Accessible.Button
            // A shopper known by neither name still gets a name for the header.
            Accessible.name: vm.displayName || vm.username || Helpers.word("profile_text") || vm.signInText
            onClicked: vm.openHeader()
            background: Item {
                NetworkImage {
                    anchors.fill: parent
                    visible: vm.headerImage.length > 0
                    source: vm.headerImage
                }
                Image {
                    anchors.fill: parent
                    visible: vm.headerImage.length === 0
                    source: "qrc:/Orvanta/assets/img/bg_drawer.jpg"
                    fillMode: Image.PreserveAspectCrop
                    sourceSize.width: 640
                }
            }
            contentItem: Column {
                spacing: Theme.space.xs
                topPadding: Theme.space.xl

                RoundAvatar {
                    anchors.horizontalCenter: parent.horizontalCenter
                    size: Theme.avatar
                    source: vm.avatar
                }
                PlainLabel {
                    width: parent.width
                    text: vm.displayName
                    Accessible.ignored: true
                    color: vm.headerText
                    font.pixelSize: Theme.textLarge
                    font.bold: true
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                }
                PlainLabel {
                    width: parent.width
                    text: vm.username
                    Accessible.ignored: true
                    color: vm.headerText
                    font.pixelSize: Theme.textBody
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                }
            }
        }

        // Signed out: a sign-in button on the shop's colour.
        Rectangle {
            visible: !vm.signedIn
            Layout.fillWidth: true
            Layout.preferredHeight: root.drawerHeader
            color: Theme.main

            Button {
                objectName: "drawerSignIn"
                anchors.centerIn: parent
                flat: true
                Accessible.role: Accessible.Button
                Accessible.name: vm.signInText
                onClicked: vm.openHeader()
                contentItem: PlainLabel {
                    text: vm.signInText
                    Accessible.ignored: true
                    color: Theme.white
                    font.pixelSize: Theme.textLarge
                    font.bold: true
                }
            }
        }

        ListView {
            id: entries
            objectName: "drawerEntries"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: vm.rows
            delegate: EntryRow {
                required property int index
                required label
                required iconName
                required divider
                onClicked: vm.activate(index)
            }
        }

        Rectangle {
            visible: vm.socials.length > 0
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: Theme.hairline
        }

        Flow {
            objectName: "drawerSocials"
            visible: vm.socials.length > 0
            Layout.fillWidth: true
            Layout.margins: Theme.space.m
            spacing: Theme.space.m

            Repeater {
                model: vm.socials
                delegate: AbstractButton {
                    id: social
                    required property int index
                    required property string modelData
                    width: root.socialIcon
                    height: root.socialIcon
                    Accessible.role: Accessible.Link
                    Accessible.name: Helpers.word("social_link") || modelData
                    onClicked: vm.openSocial(index)
                    contentItem: NetworkImage {
                        source: social.modelData
                        fillMode: Image.PreserveAspectFit
                        background: Theme.transparent
                    }
                }
            }
        }
    }
}
