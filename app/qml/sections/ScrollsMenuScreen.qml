pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Orvanta

// The horizontal menu: round, flat or rounded-square pictures with a title below, each
// following its own link target. Nothing without entries.
Item {
    id: root

    property var items: []
    readonly property int count: Array.isArray(items) ? items.length : 0

    implicitHeight: count > 0 ? 108 : 0
    visible: count > 0

    ListView {
        id: list
        anchors.fill: parent
        orientation: ListView.Horizontal
        leftMargin: 12
        rightMargin: 2
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: root.items

        delegate: Item {
            id: entry
            required property var modelData
            readonly property string shape: modelData.shape ?? ""
            // The gap sits on the side facing the next entry.
            width: 72 + 12
            height: list.height

            Item {
                id: picture
                objectName: "menuShape_" + entry.shape
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.topMargin: 4
                width: 72
                height: 72

                Rectangle {
                    anchors.fill: parent
                    visible: entry.shape === "circle"
                    radius: width / 2
                    color: "#EDEFF2"
                }

                NetworkImage {
                    anchors.fill: parent
                    source: entry.modelData.img ?? ""
                    background: entry.shape === "circle" ? "#EDEFF2" : "#E4E7EB"
                }

                RoundedCorners {
                    visible: entry.shape !== "flat"
                    radius: entry.shape === "circle" ? picture.width / 2 : 14
                    backdrop: "#F5F6F8"
                }
            }

            Label {
                anchors.top: picture.bottom
                anchors.topMargin: 6
                anchors.horizontalCenter: picture.horizontalCenter
                width: picture.width + 8
                horizontalAlignment: Text.AlignHCenter
                text: entry.modelData.title ?? ""
                color: Config.dark_color
                font.pixelSize: 12
                elide: Text.ElideRight
                maximumLineCount: 1
            }

            MouseArea {
                anchors.fill: picture
                onClicked: Links.follow(entry.modelData.type ?? "", entry.modelData.value)
            }
        }
    }
}
