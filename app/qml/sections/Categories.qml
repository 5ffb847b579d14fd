pragma ComponentBehavior: Bound
import QtQuick
import Orvanta

// "Shop by category": every top-level category as a round picture with its name below, three
// to a row. Nothing without categories.
Rectangle {
    id: root

    readonly property int categoryPicture: 86

    property var cats: []
    readonly property int count: Array.isArray(cats) ? cats.length : 0

    implicitHeight: count > 0 ? content.implicitHeight + Theme.unit * 7 : 0
    visible: count > 0
    color: Theme.white

    Column {
        id: content
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: Theme.space.m
        spacing: Theme.space.m

        PlainLabel {
            x: Theme.space.l
            width: parent.width - Theme.space.xxl
            text: HomeController.word("shop_by_category")
            color: Theme.dark
            font.pixelSize: Theme.textTitle
            font.bold: true
            horizontalAlignment: Text.AlignLeft
        }

        Flow {
            width: parent.width
            spacing: 0

            Repeater {
                model: root.cats
                delegate: Item {
                    id: cat
                    required property var modelData
                    width: content.width / 3
                    height: picture.height + name.implicitHeight + Theme.space.l

                    NetworkImage {
                        id: picture
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.top: parent.top
                        width: Math.min(root.categoryPicture, cat.width - Theme.space.xl)
                        height: width
                        source: cat.modelData.img ?? ""
                        placeholder: "qrc:/Orvanta/assets/img/placeholder.png"

                        RoundedCorners {
                            radius: picture.width / 2
                            backdrop: Theme.white
                        }
                    }

                    PlainLabel {
                        id: name
                        anchors.top: picture.bottom
                        anchors.topMargin: Theme.space.s
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: cat.width - Theme.space.s
                        horizontalAlignment: Text.AlignHCenter
                        text: cat.modelData.name ?? ""
                        Accessible.ignored: true
                        color: Theme.dark
                        font.pixelSize: Theme.textBody
                        elide: Text.ElideRight
                    }

                    MouseArea {
                        Accessible.role: Accessible.Button
                        Accessible.name: cat.modelData.name ?? ""
                        anchors.fill: parent
                        onClicked: Links.openCategory(cat.modelData.id)
                    }
                }
            }
        }
    }
}
