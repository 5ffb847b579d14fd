pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Orvanta

// The product page both kinds of product share: app bar, the scrolling body, and the bottom
// bar. The variable page puts its attribute selectors into `selectors`.
Item {
    id: root

    readonly property int cartIconBox: 28
    readonly property int dotSmall: 4
    readonly property int ratingRowHeight: 40
    readonly property int shadowRoom: 24          // room under a page for the bar's shadow

    required property ProductPageModel vm

    // The variable page's attribute selectors, placed under the rating line.
    property alias selectors: selectorHolder.data
    property bool arrowForRtl: Config.isFa

    TitleBar {
        id: bar
        anchors.top: parent.top
        width: parent.width
        z: 1
        closeIcon: true
        onBackClicked: Navigator.back()

        ToolButton {
            objectName: "cartButton"
            Accessible.name: Helpers.word("cart")
            onClicked: root.vm.openCartTab()
            contentItem: Item {
                implicitWidth: root.cartIconBox
                implicitHeight: root.cartIconBox
                Icon {
                    anchors.centerIn: parent
                    name: "shopping-cart"
                    color: Theme.dark
                    size: Theme.iconLarge
                }
                PlainLabel {
                    objectName: "cartBadge"
                    visible: CartController.itemCount >= 1
                    anchors.bottom: parent.bottom
                    anchors.left: parent.left
                    anchors.bottomMargin: -Theme.space.xs
                    anchors.leftMargin: -Theme.space.xs
                    width: Math.max(Theme.badgeSize, implicitWidth)
                    height: Theme.badgeSize
                    leftPadding: Theme.space.xs
                    rightPadding: Theme.space.xs
                    text: CartController.itemCount
                    color: Theme.white
                    font.pixelSize: Theme.textTiny
                    font.bold: true
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    background: Rectangle {
                        radius: Theme.radiusSmall
                        color: Theme.main
                    }
                }
            }
        }
        ToolButton {
            objectName: "favoriteButton"
            Accessible.name: Helpers.word("favorites")
            visible: AuthController.isLogin
            onClicked: root.vm.toggleFavorite()
            contentItem: Icon {
                name: "heart"
                bold: root.vm.isFavorite
                color: root.vm.isFavorite ? Theme.danger : Theme.dark
                size: Theme.iconLarge
            }
        }
    }

    Flickable {
        id: body
        objectName: "productBody"
        anchors.top: bar.bottom
        anchors.bottom: cartBar.top
        width: parent.width
        clip: true
        contentHeight: column.implicitHeight
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            width: body.width

            // The special offer: the word stays when the time is up.
            Item {
                visible: root.vm.info.hasOffer
                width: parent.width
                height: Theme.rowHeight
                PlainLabel {
                    anchors.left: parent.left
                    anchors.leftMargin: Theme.space.l
                    anchors.verticalCenter: parent.verticalCenter
                    text: Helpers.word("amazing_offers")
                    color: Theme.main
                    font.pixelSize: Theme.textLarge
                    font.bold: true
                }
                OfferCountdown {
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.space.l
                    anchors.verticalCenter: parent.verticalCenter
                    visible: !root.vm.offerEnded
                    seconds: root.vm.info.hasOffer ? root.vm.info.offerSeconds : -1
                    onFinished: root.vm.endOffer()
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    x: Theme.space.l
                    width: parent.width - Theme.space.xxl
                    height: 2
                    color: Theme.main
                }
            }

            ProductImages {
                width: parent.width
                vm: root.vm
            }

            // Category links, separated by "/".
            Flow {
                x: Theme.space.l
                width: parent.width - Theme.space.xxl
                topPadding: Theme.space.s
                spacing: Theme.space.xs
                visible: root.vm.cats.count > 0
                Repeater {
                    model: root.vm.cats
                    delegate: Row {
                        id: link
                        required property string categoryId
                        required property string name
                        required property int index
                        spacing: Theme.space.xs
                        PlainLabel {
                            visible: link.index > 0
                            text: "/"
                            color: Theme.gray
                            font.pixelSize: Theme.textBody
                        }
                        PlainLabel {
                            text: link.name
                            Accessible.ignored: true
                            color: Theme.sec
                            font.pixelSize: Theme.textBody
                            MouseArea {
                                Accessible.role: Accessible.Button
                                Accessible.name: link.name
                                anchors.fill: parent
                                onClicked: root.vm.openCategory(link.categoryId)
                            }
                        }
                    }
                }
            }

            PlainLabel {
                x: Theme.space.l
                width: parent.width - Theme.space.xxl
                topPadding: Theme.space.s
                text: root.vm.info.title
                color: Theme.dark
                font.pixelSize: Theme.textDisplay
                font.bold: true
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
            }

            Item {
                width: parent.width
                height: root.ratingRowHeight
                Row {
                    anchors.left: parent.left
                    anchors.leftMargin: Theme.space.l
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Theme.space.xs
                    Icon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "star"
                        bold: true
                        color: Theme.star
                        size: Theme.iconTiny
                    }
                    PlainLabel {
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.vm.info.rate
                        color: Theme.dark
                        font.pixelSize: Theme.textBody
                    }
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: root.dotSmall
                        height: root.dotSmall
                        radius: Theme.radiusTiny
                        color: Theme.gray
                    }
                    PlainLabel {
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.vm.info.reviewsCount + " " + Helpers.word("user_reviews")
                        Accessible.ignored: true
                        color: Theme.sec
                        font.pixelSize: Theme.textBody
                    }
                }
                MouseArea {
                    Accessible.role: Accessible.Button
                    Accessible.name: root.vm.info.reviewsCount + " " + Helpers.word("user_reviews")
                    anchors.fill: parent
                    onClicked: root.vm.openReviews()
                }
            }

            Item {
                id: selectorHolder
                width: parent.width
                height: childrenRect.height
            }

            ProductFacts {
                width: parent.width
                vm: root.vm
            }

            ProductStrip {
                width: parent.width
                visible: root.vm.info.hasRelated
                strip: root.vm.related
            }

            ProductDetails {
                width: parent.width
                vm: root.vm
                arrowForRtl: root.arrowForRtl
            }

            // Room for the bottom bar's shadow.
            Item {
                width: parent.width
                height: root.shadowRoom
            }
        }
    }

    ProductCartBar {
        id: cartBar
        anchors.bottom: parent.bottom
        width: parent.width
        vm: root.vm
    }
}
