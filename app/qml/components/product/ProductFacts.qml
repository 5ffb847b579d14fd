pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Orvanta

// Seller, warranty and stock, each only when the product has it, with thin dividers between.
Column {
    id: root

    required property ProductPageModel vm

    topPadding: 4
    bottomPadding: 8

    component Fact: Item {
        id: fact
        property string icon
        property string text
        property string caption
        property bool arrow: false
        width: root.width
        height: 52

        Icon {
            id: glyph
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            name: fact.icon
            color: Config.gray_color
            size: 22
        }
        Column {
            anchors.left: glyph.right
            anchors.right: parent.right
            anchors.leftMargin: 12
            anchors.rightMargin: 40
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            Label {
                visible: fact.caption.length > 0
                width: parent.width
                text: fact.caption
                color: Config.gray_color
                font.pixelSize: 12
                horizontalAlignment: Text.AlignLeft
            }
            Label {
                width: parent.width
                text: fact.text
                color: Config.dark_color
                font.pixelSize: 14
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignLeft
            }
        }
        Icon {
            visible: fact.arrow
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            name: Config.is_fa ? "caret-left" : "caret-right"
            color: Config.gray_color
            size: 18
        }
    }

    component Divider: Rectangle {
        x: 16
        width: root.width - 32
        height: 1
        color: "#EEEFF1"
    }

    Divider {
        visible: root.vm.showVendor || root.vm.guarantee.length > 0 || root.vm.showStock
    }
    Fact {
        visible: root.vm.showVendor
        icon: "storefront"
        caption: Helpers.word("vendor")
        text: root.vm.vendorName
        arrow: true
    }
    Divider {
        visible: root.vm.showVendor && root.vm.guarantee.length > 0
    }
    Fact {
        visible: root.vm.guarantee.length > 0
        icon: "shield-check"
        text: root.vm.guarantee
    }
    Divider {
        visible: root.vm.guarantee.length > 0 && root.vm.showQuantity
    }
    Fact {
        visible: root.vm.showStock
        icon: "package"
        text: Helpers.word("q_stock") + " : " + root.vm.stockText
    }
}
