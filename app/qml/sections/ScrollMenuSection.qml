pragma ComponentBehavior: Bound
import QtQuick
import Orvanta

// The horizontal menu: round, flat or rounded-square pictures with a title below, each
// following its own link target. Nothing without entries.
Item {
    id: root

    readonly property int menuTile: 72
    readonly property int scrollsMenuHeight: 108

    property var items: []
    readonly property int count: Array.isArray(items) ? items.length : 0

    implicitHeight: count > 0 ? root.scrollsMenuHeight : 0
    visible: count > 0

    ListView {
        id: list
        anchors.fill: parent
        orientation: ListView.Horizontal
        leftMargin: Theme.space.m
        rightMargin: Theme.space.xxs
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: root.items

        delegate: Item {
            id: entry
            required property var modelData
            readonly property string shape: modelData.shape ?? ""
            // The gap sits on the side facing the next entry.
            width: root.menuTile + Theme.space.m
            height: list.height

            Item {
                id: picture
                objectName: "menuShape_" + entry.shape
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.topMargin: Theme.space.xs
                width: root.menuTile
                height: root.menuTile

                Rectangle {
                    anchors.fill: parent
                    visible: entry.shape === "circle"
                    radius: width / 2
                    color: Theme.tileBackdrop
                }

                NetworkImage {
                    anchors.fill: parent
                    source: entry.modelData.img ?? ""
                    background: entry.shape === "circle" ? Theme.tileBackdrop : Theme.pictureBackdrop
                }

                RoundedCorners {
                    visible: entry.shape !== "flat"
                    radius: entry.shape === "circle" ? picture.width / 2 : Theme.radiusPicture
                    backdrop: Theme.page
                }
            }

            PlainLabel {
                anchors.top: picture.bottom
                anchors.topMargin: Theme.space.xs
                anchors.horizontalCenter: picture.horizontalCenter
                width: picture.width + Theme.space.s
                horizontalAlignment: Text.AlignHCenter
                text: entry.modelData.title ?? ""
                Accessible.ignored: true
                color: Theme.dark
                font.pixelSize: Theme.textSmall
                elide: Text.ElideRight
                maximumLineCount: 1
            }

            MouseArea {
                Accessible.role: Accessible.Button
                Accessible.name: entry.modelData.title ?? ""
                anchors.fill: picture
                onClicked: Links.follow(entry.modelData.type ?? "", entry.modelData.value)
            }
        }
    }
}
