import QtQuick
import Orvanta

// A server picture from the image cache. An address shorter than `minLength` means "no
// picture" and shows the placeholder; so does a picture still loading. A failed one shows
// an error glyph.
Item {
    id: root
    readonly property int brokenIconMax: 32  // the broken-picture mark

    property string source
    property int minLength: 9
    property url placeholder: "qrc:/Orvanta/assets/img/placeholder.svg"
    property int fillMode: Image.PreserveAspectCrop
    property color background: Theme.imageBackdrop
    readonly property bool hasPicture: CardRules.hasImage(source, minLength)
    readonly property int status: picture.status

    clip: true

    Rectangle {
        anchors.fill: parent
        color: root.background
        visible: picture.status !== Image.Ready
    }

    Image {
        anchors.fill: parent
        visible: !root.hasPicture || picture.status === Image.Loading || picture.status === Image.Null
        source: visible ? root.placeholder : ""
        sourceSize.width: 256
        fillMode: Image.PreserveAspectCrop
    }

    // Pictures in view are asked for first; the rest once those have come.
    PictureTurn {
        id: turn
        target: root
        wanted: root.hasPicture && root.width > 0
        done: picture.status === Image.Ready || picture.status === Image.Error
    }

    Image {
        id: picture
        objectName: "picture"
        anchors.fill: parent
        // Asked for only once the item has its width, and at a size in steps of 128 pixels: a
        // new size while loading is a second download of the same address.
        source: turn.wanted && turn.mayLoad ? root.source : ""
        asynchronous: true
        fillMode: root.fillMode
        sourceSize.width: Math.max(128, Math.ceil(root.width * 2 / 128) * 128)
        visible: status === Image.Ready
        smooth: true
    }

    Icon {
        anchors.centerIn: parent
        visible: picture.status === Image.Error
        name: "image-broken"
        color: Theme.gray
        size: Math.max(Theme.iconTiny, Math.min(root.brokenIconMax, root.width / 3))
    }
}
