pragma ComponentBehavior: Bound
import QtQuick
import Orvanta

// Seller, warranty and stock, each only when the product has it, with thin dividers between.
Column {
    id: root

    required property ProductPageModel vm

    topPadding: Theme.space.xs
    bottomPadding: Theme.space.s

    component Fact: Item {
        id: fact
        property string icon
        property string text
        property string caption
        property bool arrow: false
        width: root.width
        height: Theme.rowHeight

        Icon {
            id: glyph
            anchors.left: parent.left
            anchors.leftMargin: Theme.space.l
            anchors.verticalCenter: parent.verticalCenter
            name: fact.icon
            color: Theme.gray
            size: Theme.iconSize
        }
        Column {
            anchors.left: glyph.right
            anchors.right: parent.right
            anchors.leftMargin: Theme.space.m
            anchors.rightMargin: Theme.unit * 10
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.space.xxs
            PlainLabel {
                visible: fact.caption.length > 0
                width: parent.width
                text: fact.caption
                color: Theme.gray
                font.pixelSize: Theme.textSmall
                horizontalAlignment: Text.AlignLeft
            }
            PlainLabel {
                width: parent.width
                text: fact.text
                color: Theme.dark
                font.pixelSize: Theme.textMedium
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignLeft
            }
        }
        Icon {
            visible: fact.arrow
            anchors.right: parent.right
            anchors.rightMargin: Theme.space.l
            anchors.verticalCenter: parent.verticalCenter
            name: Config.isFa ? "caret-left" : "caret-right"
            color: Theme.gray
            size: Theme.iconSmall
        }
    }

    component Divider: Rectangle {
        x: Theme.space.l
        width: root.width - Theme.space.xxl
        height: 1
        color: Theme.placeholder
    }

    Divider {
        visible: root.vm.info.showVendor || root.vm.info.guarantee.length > 0 || root.vm.info.showStock
    }
    Fact {
        visible: root.vm.info.showVendor
        icon: "storefront"
        caption: Helpers.word("vendor")
        text: root.vm.info.vendorName
        arrow: true
    }
    Divider {
        visible: root.vm.info.showVendor && root.vm.info.guarantee.length > 0
    }
    Fact {
        visible: root.vm.info.guarantee.length > 0
        icon: "shield-check"
        text: root.vm.info.guarantee
    }
    Divider {
        visible: root.vm.info.guarantee.length > 0 && root.vm.info.showQuantity
    }
    Fact {
        visible: root.vm.info.showStock
        icon: "package"
        text: Helpers.word("q_stock") + " : " + root.vm.info.stockText
    }
}
