pragma ComponentBehavior: Bound
import QtQuick
import Orvanta

// "Shop by category": every top-level category as a round picture with its name below, three
// to a row. Nothing without categories.
Rectangle {
    id: root

    property var cats: []
    readonly property int count: Array.isArray(cats) ? cats.length : 0

    implicitHeight: count > 0 ? content.implicitHeight + Theme.gap28 : 0
    visible: count > 0
    color: Theme.white

    Column {
        id: content
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: Theme.gap14
        spacing: Theme.gap14

        PlainLabel {
            x: Theme.gap16
            width: parent.width - Theme.gap32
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
                    height: picture.height + name.implicitHeight + Theme.gap18

                    NetworkImage {
                        id: picture
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.top: parent.top
                        width: Math.min(Theme.categoryPicture, cat.width - Theme.gap24)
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
                        anchors.topMargin: Theme.gap8
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: cat.width - Theme.gap8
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
