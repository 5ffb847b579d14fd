pragma ComponentBehavior: Bound
import QtQuick
import Orvanta

// The product's pictures: one picture, or a carousel with a row of dots when there are more.
// Without any picture the placeholder picture stands in.
Item {
    id: root

    required property ProductPageModel vm
    readonly property int count: vm.slides.length

    // One picture at a fixed height; a carousel at 16:9 of the width.
    implicitHeight: count > 1 ? Math.round(width * 9 / 16) : Theme.productGalleryHeight

    NetworkImage {
        anchors.centerIn: parent
        width: parent.width - Theme.gap32
        height: parent.height - Theme.gap16
        objectName: "productPicture"
        visible: root.count <= 1
        source: root.count === 1 ? root.vm.slides[0] : ""
        fillMode: Image.PreserveAspectFit
        background: Theme.white

        RoundedCorners {
            radius: Theme.radiusPicture
        }
    }

    Carousel {
        id: carousel
        objectName: "productCarousel"
        anchors.fill: parent
        anchors.topMargin: Theme.gap8
        anchors.bottomMargin: Theme.gap8
        visible: root.count > 1
        autoPlay: false
        model: root.count > 1 ? root.vm.slides : []
        onCurrentIndexChanged: if (currentIndex >= 0) root.vm.currentSlide = currentIndex

        delegate: Item {
            id: page
            required property var modelData
            width: carousel.pageWidth
            height: carousel.height
            scale: carousel.pageScale(x + width / 2)
            z: scale

            NetworkImage {
                anchors.fill: parent
                anchors.leftMargin: Theme.gap4
                anchors.rightMargin: Theme.gap4
                source: page.modelData
                fillMode: Image.PreserveAspectFit
                background: Theme.white

                RoundedCorners {
                    radius: Theme.radiusPicture
                }
            }
        }
    }

    Row {
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.leftMargin: Theme.gap28
        anchors.bottomMargin: Theme.gap14
        spacing: Theme.gap6
        visible: root.count > 1

        Repeater {
            model: root.count
            delegate: Rectangle {
                id: dot
                required property int index
                width: Theme.dotSize
                height: Theme.dotSize
                radius: Theme.radiusSmall
                color: index === root.vm.currentSlide ? Theme.dotCurrentStrong : Theme.dotIdle

                MouseArea {
                    Accessible.role: Accessible.Button
                    Accessible.name: A11yText.picture(dot.index + 1)
                    anchors.fill: parent
                    anchors.margins: -Theme.gap6
                    onClicked: carousel.animateTo(dot.index)
                }
            }
        }
    }
}
