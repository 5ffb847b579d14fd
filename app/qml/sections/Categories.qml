pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Orvanta

// "Shop by category": every top-level category as a round picture with its name below, three
// to a row. Nothing without categories.
Rectangle {
    id: root

    property var cats: []
    readonly property int count: Array.isArray(cats) ? cats.length : 0

    implicitHeight: count > 0 ? content.implicitHeight + 28 : 0
    visible: count > 0
    color: "white"

    Column {
        id: content
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 14
        spacing: 14

        Label {
            x: 16
            width: parent.width - 32
            text: HomeController.word("shop_by_category")
            color: Config.dark_color
            font.pixelSize: 16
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
                    height: picture.height + name.implicitHeight + 18

                    NetworkImage {
                        id: picture
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.top: parent.top
                        width: Math.min(86, cat.width - 24)
                        height: width
                        source: cat.modelData.img ?? ""
                        placeholder: "qrc:/Orvanta/assets/img/placeholder.png"

                        RoundedCorners {
                            radius: picture.width / 2
                            backdrop: "white"
                        }
                    }

                    Label {
                        id: name
                        anchors.top: picture.bottom
                        anchors.topMargin: 8
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: cat.width - 8
                        horizontalAlignment: Text.AlignHCenter
                        text: cat.modelData.name ?? ""
                        color: Config.dark_color
                        font.pixelSize: 13
                        elide: Text.ElideRight
                    }

                    MouseArea {
                        anchors.fill: parent
                        onClicked: Links.openCategory(cat.modelData.id)
                    }
                }
            }
        }
    }
}
