pragma ComponentBehavior: Bound
import QtQuick
import Orvanta

// The product's pictures: one picture, or a carousel with a row of dots when there are more.
// Without any picture the space stays empty.
Item {
    id: root

    required property ProductPageModel vm
    readonly property int count: vm.slides.length

    implicitHeight: 260

    NetworkImage {
        anchors.centerIn: parent
        width: parent.width - 32
        height: parent.height - 16
        visible: root.count === 1
        source: root.count === 1 ? root.vm.slides[0] : ""
        fillMode: Image.PreserveAspectFit
        background: "white"

        RoundedCorners {
            radius: 14
        }
    }

    Carousel {
        id: carousel
        objectName: "productCarousel"
        anchors.fill: parent
        anchors.topMargin: 8
        anchors.bottomMargin: 8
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
                anchors.leftMargin: 4
                anchors.rightMargin: 4
                source: page.modelData
                fillMode: Image.PreserveAspectFit
                background: "white"

                RoundedCorners {
                    radius: 14
                }
            }
        }
    }

    Row {
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.leftMargin: 28
        anchors.bottomMargin: 14
        spacing: 6
        visible: root.count > 1

        Repeater {
            model: root.count
            delegate: Rectangle {
                id: dot
                required property int index
                width: 8
                height: 8
                radius: 4
                color: index === root.vm.currentSlide ? Qt.rgba(0, 0, 0, 0.65) : Qt.rgba(0.5, 0.5, 0.5, 0.3)

                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -6
                    onClicked: carousel.animateTo(dot.index)
                }
            }
        }
    }
}
