pragma ComponentBehavior: Bound
import QtQuick
import Orvanta

// Above a category's products: its picture gallery and a grid of its sub-categories.
Column {
    id: root

    required property SubCategoryModel vm

    topPadding: Theme.space.s
    spacing: Theme.space.s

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
                required property string modelData
                width: gallery.pageWidth
                height: gallery.height
                scale: gallery.pageScale(x + width / 2)
                z: scale

                NetworkImage {
                    anchors.fill: parent
                    anchors.leftMargin: Theme.space.xs
                    anchors.rightMargin: Theme.space.xs
                    source: page.modelData
                    background: Theme.pictureBackdrop

                    RoundedCorners {
                        radius: Theme.radiusPicture
                        backdrop: root.vm.isGrid ? Theme.divider : Theme.white
                    }
                }
            }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.space.s
            spacing: Theme.space.xs
            visible: root.vm.gallery.length > 0

            Repeater {
                model: root.vm.gallery.length
                delegate: Rectangle {
                    id: dot
                    required property int index
                    width: Theme.dotSize
                    height: Theme.dotSize
                    radius: Theme.radiusSmall
                    color: index === gallery.currentIndex ? Theme.dotCurrent : Theme.dotOnPicture

                    MouseArea {
                        Accessible.role: Accessible.Button
                        Accessible.name: A11yText.picture(dot.index + 1)
                        anchors.fill: parent
                        anchors.margins: -Theme.space.xs
                        onClicked: gallery.animateTo(dot.index)
                    }
                }
            }
        }
    }

    // As wide as the page, so a short last row starts at the reading side like the others.
    Grid {
        x: Theme.space.m
        width: root.width - Theme.space.xl
        visible: root.vm.children.count > 0
        columns: 3
        spacing: Theme.space.s

        Repeater {
            model: root.vm.children
            delegate: CategoryTile {
                id: child
                width: (root.width - Theme.space.xl - 2 * Theme.space.s) / 3
                height: width + Theme.unit * 5
                showCount: false
                color: Theme.divider
                onClicked: root.vm.openChild(child.categoryId)
            }
        }
    }

    // The thick divider under the sub-categories.
    Rectangle {
        visible: root.vm.children.count > 0
        width: root.width
        height: Theme.dotSize
        color: Theme.divider
    }
}
