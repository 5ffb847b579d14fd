pragma ComponentBehavior: Bound
import QtQuick
import Orvanta

// The product's pictures: one picture, or a carousel with a row of dots when there are more.
// Without any picture the placeholder picture stands in.
Item {
    id: root

    readonly property int productGalleryHeight: 260

    required property ProductPageModel vm
    readonly property int count: vm.info.slides.length

    // One picture at a fixed height; a carousel at 16:9 of the width.
    implicitHeight: count > 1 ? Math.round(width * 9 / 16) : root.productGalleryHeight

    NetworkImage {
        anchors.centerIn: parent
        width: parent.width - Theme.space.xxl
        height: parent.height - Theme.space.l
        objectName: "productPicture"
        visible: root.count <= 1
        source: root.count === 1 ? root.vm.info.slides[0] : ""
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
        anchors.topMargin: Theme.space.s
        anchors.bottomMargin: Theme.space.s
        visible: root.count > 1
        autoPlay: false
        model: root.count > 1 ? root.vm.info.slides : []
        onCurrentIndexChanged: if (currentIndex >= 0) root.vm.currentSlide = currentIndex

        delegate: Item {
            id: page
            required property string modelData
            width: carousel.pageWidth
            height: carousel.height
            scale: carousel.pageScale(x + width / 2)
            z: scale

            NetworkImage {
                anchors.fill: parent
                anchors.leftMargin: Theme.space.xs
                anchors.rightMargin: Theme.space.xs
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
        anchors.leftMargin: Theme.unit * 7
        anchors.bottomMargin: Theme.space.m
        spacing: Theme.space.xs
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
                    anchors.margins: -Theme.space.xs
                    onClicked: carousel.animateTo(dot.index)
                }
            }
        }
    }
}
