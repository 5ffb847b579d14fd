pragma ComponentBehavior: Bound
import QtQuick
import Orvanta

// Above a category's products: its picture gallery and a grid of its sub-categories.
Column {
    id: root

    required property SubCategoryModel vm

    topPadding: 8
    spacing: 8

    Item {
        // The front page's slider height; 16:9 of a page when the shop sent none.
        readonly property real shopHeight: Number(HomeController.heightSlider)
        width: root.width
        height: root.vm.showGallery ? (shopHeight > 0 ? shopHeight : Math.round(width * 9 / 16 * 0.9)) : 0
        visible: root.vm.showGallery

        Carousel {
            id: gallery
            anchors.fill: parent
            autoPlay: false
            model: root.vm.gallery

            delegate: Item {
                id: page
                required property var modelData
                width: gallery.pageWidth
                height: gallery.height
                scale: gallery.pageScale(x + width / 2)
                z: scale

                NetworkImage {
                    anchors.fill: parent
                    anchors.leftMargin: 4
                    anchors.rightMargin: 4
                    source: page.modelData
                    background: "#E4E7EB"

                    RoundedCorners {
                        radius: 14
                        backdrop: root.vm.isGrid ? "#ECEDEE" : "white"
                    }
                }
            }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 10
            spacing: 6
            visible: root.vm.gallery.length > 1

            Repeater {
                model: root.vm.gallery.length
                delegate: Rectangle {
                    id: dot
                    required property int index
                    width: 8
                    height: 8
                    radius: 4
                    color: index === gallery.currentIndex ? Qt.rgba(0, 0, 0, 0.6) : Qt.rgba(1, 1, 1, 0.7)

                    MouseArea {
                        anchors.fill: parent
                        anchors.margins: -6
                        onClicked: gallery.animateTo(dot.index)
                    }
                }
            }
        }
    }

    Grid {
        x: 12
        visible: root.vm.children.length > 0
        columns: 3
        spacing: 8

        Repeater {
            model: root.vm.children
            delegate: CategoryTile {
                required property var modelData
                width: (root.width - 24 - 16) / 3
                height: width + 20
                tile: modelData
                showCount: false
                color: root.vm.isGrid ? "white" : "#ECEDEE"
                onClicked: root.vm.openChild(modelData.id)
            }
        }
    }

    // The thick divider under the sub-categories.
    Rectangle {
        visible: root.vm.children.length > 0
        width: root.width
        height: 8
        color: root.vm.isGrid ? "white" : "#ECEDEE"
    }
}
