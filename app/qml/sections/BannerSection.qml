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

    implicitHeight: count === 0 ? 0 : (pair ? Math.round((width - Theme.unit * 9) / 2 * 0.62) : Math.round((width - Theme.space.xl) * 0.42))
    visible: count > 0

    Row {
        anchors.fill: parent
        anchors.leftMargin: Theme.space.m
        anchors.rightMargin: Theme.space.m
        spacing: Theme.space.m

        Repeater {
            model: root.banners
            delegate: Item {
                id: banner
                required property int index
                required property var modelData
                objectName: "banner"
                width: root.pair ? (parent.width - Theme.space.m) / 2 : parent.width
                height: parent.height

                NetworkImage {
                    anchors.fill: parent
                    source: banner.modelData.img ?? ""

                    RoundedCorners {
                        radius: Theme.radiusLarge
                        backdrop: Theme.page
                    }
                }

                MouseArea {
                    Accessible.role: Accessible.Button
                    Accessible.name: A11yText.banner(banner.index + 1)
                    anchors.fill: parent
                    onClicked: Links.follow(banner.modelData.type, banner.modelData.value)
                }
            }
        }
    }
}
