pragma ComponentBehavior: Bound
import QtQuick
import Orvanta

// One banner across the width, or two side by side; each follows its own link target.
Item {
    id: root

    // [{img, type, value}], at most two
    property var banners: []
    readonly property int count: Array.isArray(banners) ? banners.length : 0
    readonly property bool pair: count >= 2

    implicitHeight: count === 0 ? 0 : (pair ? Math.round((width - 36) / 2 * 0.62) : Math.round((width - 24) * 0.42))
    visible: count > 0

    Row {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 12

        Repeater {
            model: root.banners
            delegate: Item {
                id: banner
                required property var modelData
                objectName: "banner"
                width: root.pair ? (parent.width - 12) / 2 : parent.width
                height: parent.height

                NetworkImage {
                    anchors.fill: parent
                    source: banner.modelData.img ?? ""

                    RoundedCorners {
                        radius: 12
                        backdrop: "#F5F6F8"
                    }
                }

                MouseArea {
                    anchors.fill: parent
                    onClicked: Links.follow(banner.modelData.type, banner.modelData.value)
                }
            }
        }
    }
}
