pragma ComponentBehavior: Bound
import QtQuick
import Orvanta

// A bottom bar of equal items, each a label under an icon drawn bold when selected and as an
// outline otherwise; the change of selection fades. One item may carry a count badge.
Rectangle {
    id: root
    readonly property int iconTab: 26        // bottom bar
    readonly property int tabBarHeight: 62

    // [{label, icon}], in order
    property var items: []
    property int currentIndex: 0
    property int badgeIndex: -1
    property int badgeCount: 0
    property bool badgeVisible: false
    property color badgeColor: Theme.main

    signal selected(int index)

    implicitHeight: root.tabBarHeight
    color: Theme.white

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 1
        color: Theme.hairline
    }

    Row {
        anchors.fill: parent

        Repeater {
            model: root.items
            delegate: Item {
                id: item
                required property var modelData
                required property int index
                readonly property bool current: index === root.currentIndex
                objectName: "tab" + index
                width: root.width / Math.max(1, root.items.length)
                height: root.height

                MouseArea {
                    Accessible.role: Accessible.PageTab
                    Accessible.name: item.modelData.label
                    Accessible.selected: item.current
                    // The badge's count, read after the tab's name.
                    Accessible.description: badge.visible ? count.text : ""
                    anchors.fill: parent
                    onClicked: root.selected(item.index)
                }

                Item {
                    id: glyph
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.top: parent.top
                    anchors.topMargin: Theme.space.s
                    width: root.iconTab
                    height: root.iconTab

                    Icon {
                        anchors.fill: parent
                        name: item.modelData.icon
                        size: root.iconTab
                        color: Theme.mutedText
                        opacity: item.current ? 0 : 1
                        Behavior on opacity { NumberAnimation { duration: 250 } }
                    }
                    Icon {
                        anchors.fill: parent
                        name: item.modelData.icon
                        bold: true
                        size: root.iconTab
                        color: Theme.black
                        opacity: item.current ? 1 : 0
                        Behavior on opacity { NumberAnimation { duration: 250 } }
                    }

                    Rectangle {
                        id: badge
                        objectName: "badge"
                        visible: root.badgeVisible && root.badgeCount > 0 && item.index === root.badgeIndex
                        anchors.horizontalCenter: parent.right
                        anchors.verticalCenter: parent.top
                        width: Math.max(Theme.badgeSize, count.implicitWidth + Theme.space.s)
                        height: Theme.badgeSize
                        radius: Theme.radiusBadge
                        color: root.badgeColor

                        PlainLabel {
                            id: count
                            anchors.centerIn: parent
                            text: root.badgeCount
                            Accessible.ignored: true
                            color: Theme.white
                            font.pixelSize: Theme.textTiny
                            font.bold: true
                        }
                    }
                }

                PlainLabel {
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.top: glyph.bottom
                    anchors.topMargin: Theme.space.xxs
                    width: parent.width - Theme.space.xs
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    text: item.modelData.label
                    Accessible.ignored: true
                    font.pixelSize: Theme.textSmall
                    font.bold: item.current
                    color: item.current ? Theme.black : Theme.mutedText
                    Behavior on color { ColorAnimation { duration: 250 } }
                }
            }
        }
    }
}
