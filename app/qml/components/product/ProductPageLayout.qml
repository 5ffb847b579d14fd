pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Orvanta

// The product page both kinds of product share: app bar, the scrolling body, and the bottom
// bar. The variable page puts its attribute selectors into `selectors`.
Item {
    id: root

    required property ProductPageModel vm

    // The variable page's attribute selectors, placed under the rating line.
    property alias selectors: selectorHolder.data
    property bool arrowForRtl: Config.is_fa

    TitleBar {
        id: bar
        anchors.top: parent.top
        width: parent.width
        z: 1
        closeIcon: true
        onBackClicked: Navigator.back()

        ToolButton {
            objectName: "cartButton"
            onClicked: root.vm.openCartTab()
            contentItem: Item {
                implicitWidth: 28
                implicitHeight: 28
                Icon {
                    anchors.centerIn: parent
                    name: "shopping-cart"
                    color: Config.dark_color
                    size: 24
                }
                Label {
                    objectName: "cartBadge"
                    visible: HomeController.total_cart >= 1
                    anchors.bottom: parent.bottom
                    anchors.left: parent.left
                    anchors.bottomMargin: -4
                    anchors.leftMargin: -6
                    width: Math.max(18, implicitWidth)
                    height: 18
                    leftPadding: 4
                    rightPadding: 4
                    text: HomeController.total_cart
                    color: "white"
                    font.pixelSize: 11
                    font.bold: true
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    background: Rectangle {
                        radius: 4
                        color: Config.mainColor
                    }
                }
            }
        }
        ToolButton {
            objectName: "favoriteButton"
            visible: AuthController.isLogin
            onClicked: root.vm.toggleFavorite()
            contentItem: Icon {
                name: "heart"
                bold: root.vm.isFavorite
                color: root.vm.isFavorite ? "#E53935" : Config.dark_color
                size: 24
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
                visible: root.vm.hasOffer
                width: parent.width
                height: 52
                Label {
                    anchors.left: parent.left
                    anchors.leftMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    text: Helpers.word("amazing_offers")
                    color: Config.mainColor
                    font.pixelSize: 15
                    font.bold: true
                }
                OfferCountdown {
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    visible: !root.vm.offerEnded
                    seconds: root.vm.offerSeconds
                    onFinished: root.vm.endOffer()
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    x: 16
                    width: parent.width - 32
                    height: 2
                    color: Config.mainColor
                }
            }

            ProductImages {
                width: parent.width
                vm: root.vm
            }

            // Category links, separated by "/".
            Flow {
                x: 16
                width: parent.width - 32
                topPadding: 8
                spacing: 6
                visible: root.vm.cats.length > 0
                Repeater {
                    model: root.vm.cats
                    delegate: Row {
                        id: link
                        required property var modelData
                        required property int index
                        spacing: 6
                        Label {
                            visible: link.index > 0
                            text: "/"
                            color: Config.gray_color
                            font.pixelSize: 13
                        }
                        Label {
                            text: link.modelData.name
                            color: Config.secColor
                            font.pixelSize: 13
                            MouseArea {
                                anchors.fill: parent
                                onClicked: root.vm.openCategory(link.modelData.id)
                            }
                        }
                    }
                }
            }

            Label {
                x: 16
                width: parent.width - 32
                topPadding: 8
                text: root.vm.title
                color: Config.dark_color
                font.pixelSize: 18
                font.bold: true
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
            }

            Item {
                width: parent.width
                height: 40
                Row {
                    anchors.left: parent.left
                    anchors.leftMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6
                    Icon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "star"
                        bold: true
                        color: "#FFB300"
                        size: 16
                    }
                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.vm.rate
                        color: Config.dark_color
                        font.pixelSize: 13
                    }
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 4
                        height: 4
                        radius: 2
                        color: Config.gray_color
                    }
                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.vm.reviewsCount + " " + Helpers.word("user_reviews")
                        color: Config.secColor
                        font.pixelSize: 13
                    }
                }
                MouseArea {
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

            CustomListDesign2 {
                width: parent.width
                visible: root.vm.hasRelated
                list: root.vm.related
            }

            ProductDetails {
                width: parent.width
                vm: root.vm
                arrowForRtl: root.arrowForRtl
            }

            // Room for the bottom bar's shadow.
            Item {
                width: parent.width
                height: 24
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
