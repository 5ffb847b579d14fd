import QtQuick
import Orvanta

// The currency after a price: the toman picture when the shop asks for it, else its text.
Item {
    id: root

    readonly property int currencyHeight: 16

    property color color: Theme.dark

    implicitWidth: Config.currencyIsImage ? picture.implicitWidth : label.implicitWidth
    implicitHeight: Config.currencyIsImage ? picture.implicitHeight : label.implicitHeight

    Image {
        id: picture
        visible: Config.currencyIsImage
        source: visible ? "qrc:/Orvanta/assets/img/toman.png" : ""
        sourceSize.height: root.currencyHeight
        fillMode: Image.PreserveAspectFit
        anchors.verticalCenter: parent.verticalCenter
    }

    Text {
        id: label
        visible: !Config.currencyIsImage
        text: Config.currencyText
        textFormat: Text.PlainText
        color: root.color
        font.pixelSize: Theme.textTiny
        font.weight: Font.Medium
        anchors.verticalCenter: parent.verticalCenter
    }
}
