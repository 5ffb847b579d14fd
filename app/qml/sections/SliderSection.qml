pragma ComponentBehavior: Bound
import QtQuick
import Orvanta

// The front page's slider: the shop's slides in an endless, self-turning carousel with the
// centre slide enlarged and a row of dots over its bottom. Nothing without slides.
Item {
    id: root

    property var slides: []
    // From the start-up data; 0 when the shop sent no number.
    property real sliderHeight: 0
    readonly property int count: Array.isArray(slides) ? slides.length : 0

    implicitHeight: count > 0 ? (sliderHeight > 0 ? sliderHeight : Math.round(width * 0.45)) : 0
    visible: count > 0

    Carousel {
        id: carousel
        objectName: "carousel"
        anchors.fill: parent
        model: root.slides

        delegate: Item {
            id: slide
            required property int index
            required property var modelData
            width: carousel.pageWidth
            height: carousel.height
            scale: carousel.pageScale(x + width / 2)
            z: scale

            NetworkImage {
                anchors.fill: parent
                anchors.leftMargin: Theme.space.xs
                anchors.rightMargin: Theme.space.xs
                source: slide.modelData.img ?? ""
                background: Theme.pictureBackdrop

                RoundedCorners {
                    radius: Theme.radiusPicture
                    backdrop: Theme.page
                }
            }

            MouseArea {
                Accessible.role: Accessible.Button
                Accessible.name: A11yText.slide(slide.index + 1)
                anchors.fill: parent
                onClicked: Links.follow(slide.modelData.type ?? "", slide.modelData.value)
            }
        }
    }

    Row {
        objectName: "dots"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.space.s
        spacing: Theme.space.xs
        visible: root.count > 0

        Repeater {
            model: root.count
            delegate: Rectangle {
                id: dot
                required property int index
                width: Theme.dotSize
                height: Theme.dotSize
                radius: Theme.radiusSmall
                color: index === carousel.currentIndex ? Theme.dotCurrent : Theme.dotIdle

                MouseArea {
                    Accessible.role: Accessible.Button
                    Accessible.name: A11yText.slide(dot.index + 1)
                    anchors.fill: parent
                    anchors.margins: -Theme.space.xs
                    onClicked: carousel.animateTo(dot.index)
                }
            }
        }
    }
}
