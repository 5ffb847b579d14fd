pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanta

// The account tab of a signed-in shopper: greeting with wallet and contact shortcuts, order
// counts by state, the shop's slider, the account menu and the offers.
Screen {
    id: root
    readonly property int tileImage: 44          // order tiles on the account screen

    color: Theme.page

    ProfileScreenModel {
        id: vm
        home: HomeController
        auth: AuthController
        summary: AccountSummary
        objectName: "profileModel"
    }

    Component.onCompleted: vm.start()

    LoadingRetry {
        anchors.fill: parent
        visible: vm.state !== ScreenLoad.Loaded
        failed: vm.state === ScreenLoad.Failed
        onRetry: vm.start()
    }

    Flickable {
        id: page
        objectName: "profilePage"
        anchors.fill: parent
        visible: vm.state === ScreenLoad.Loaded
        clip: true
        contentHeight: column.implicitHeight

        Column {
            id: column
            width: page.width
            topPadding: Theme.space.m
            // The last rows scroll clear of the home screen's chat button.
            bottomPadding: Theme.space.m + Theme.fabClearance
            spacing: Theme.space.m

            // Greeting, wallet and contact.
            Rectangle {
                objectName: "topBox"
                x: Theme.space.m
                width: parent.width - 2 * Theme.space.m
                height: top.implicitHeight + Theme.space.l
                radius: Theme.radiusLarge
                color: Theme.white

                Column {
                    id: top
                    y: Theme.space.s
                    width: parent.width

                    Item {
                        width: parent.width
                        height: Theme.touchTarget

                        ToolButton {
                            objectName: "faqButton"
                            anchors.left: parent.left
                            anchors.leftMargin: Theme.space.xs
                            width: Theme.touchTarget
                            height: Theme.touchTarget
                            visible: vm.faqPage > 0
                            Accessible.role: Accessible.Button
                            Accessible.name: Helpers.word("support")
                            onClicked: vm.openFaq()
                            contentItem: Icon {
                                name: "question"
                                color: Theme.gray
                                size: Theme.iconSize
                            }
                        }

                        ToolButton {
                            objectName: "notificationsButton"
                            anchors.right: parent.right
                            anchors.rightMargin: Theme.space.xs
                            width: Theme.touchTarget
                            height: Theme.touchTarget
                            Accessible.role: Accessible.Button
                            Accessible.name: Helpers.word("notifications")
                            onClicked: vm.openMenu(ProfileScreenModel.Notifications)
                            contentItem: Icon {
                                name: "bell"
                                color: Theme.gray
                                size: Theme.iconSize
                            }
                        }
                    }

                    PlainLabel {
                        objectName: "displayName"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: vm.person.displayName
                        elide: Text.ElideRight
                        color: Theme.dark
                        font.pixelSize: Theme.textDisplay
                        font.bold: true
                    }
                    PlainLabel {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        bottomPadding: Theme.space.s
                        text: vm.person.username
                        elide: Text.ElideRight
                        color: Theme.gray
                        font.pixelSize: Theme.textBody
                    }

                    RowLayout {
                        width: parent.width
                        height: visible ? Theme.touchTarget + Theme.space.s : 0
                        visible: vm.wallet.shown || vm.contact.shown
                        spacing: 0

                        Item {
                            objectName: "walletItem"
                            visible: vm.wallet.shown
                            Layout.fillWidth: true
                            Layout.fillHeight: true

                            Row {
                                anchors.centerIn: parent
                                spacing: Theme.space.xs

                                Image {
                                    anchors.verticalCenter: parent.verticalCenter
                                    visible: vm.wallet.icon.length > 0
                                    source: visible ? vm.wallet.icon : ""
                                    width: Theme.iconSize + Theme.space.xs
                                    height: width
                                    sourceSize.width: width * 2
                                    fillMode: Image.PreserveAspectFit
                                    asynchronous: true
                                }
                                PlainLabel {
                                    objectName: "balance"
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: vm.wallet.balance
                                    color: Theme.dark
                                    font.pixelSize: Theme.textLarge
                                    font.bold: true
                                }
                                Currency {
                                    anchors.verticalCenter: parent.verticalCenter
                                }
                            }
                        }

                        Item {
                            objectName: "contactItem"
                            visible: vm.contact.shown
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                            Accessible.role: Accessible.Button
                            Accessible.name: Helpers.word("contactus")

                            Row {
                                anchors.centerIn: parent
                                spacing: Theme.space.xs

                                Image {
                                    anchors.verticalCenter: parent.verticalCenter
                                    visible: vm.contact.icon.length > 0
                                    source: visible ? vm.contact.icon : ""
                                    width: Theme.iconSize + Theme.space.xs
                                    height: width
                                    sourceSize.width: width * 2
                                    fillMode: Image.PreserveAspectFit
                                    asynchronous: true
                                }
                                PlainLabel {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: Helpers.word("contactus")
                                    Accessible.ignored: true
                                    color: Theme.dark
                                    font.pixelSize: Theme.textMedium
                                }
                            }

                            MouseArea {
                                anchors.fill: parent
                                onClicked: vm.callContact()
                            }
                        }
                    }
                }
            }

            // Order counts, slider and the account menu.
            Rectangle {
                objectName: "ordersBox"
                x: Theme.space.m
                width: parent.width - 2 * Theme.space.m
                height: ordersColumn.implicitHeight
                radius: Theme.radiusLarge
                color: Theme.white

                Column {
                    id: ordersColumn
                    width: parent.width
                    topPadding: Theme.space.m
                    bottomPadding: vm.offersShown ? Theme.space.s : 0

                    PlainLabel {
                        x: Theme.space.l
                        width: parent.width - 2 * Theme.space.l
                        bottomPadding: Theme.space.m
                        text: Helpers.word("my_orders")
                        color: Theme.dark
                        font.pixelSize: Theme.textTitle
                        font.bold: true
                    }

                    Row {
                        objectName: "orderTiles"
                        width: parent.width
                        bottomPadding: Theme.space.m

                        Repeater {
                            model: vm.orderTiles
                            delegate: Item {
                                id: tile
                                required property string key
                                required property string label
                                required property string image
                                required property bool badgeShown
                                required property int count
                                required property int index
                                objectName: "tile_" + tile.key
                                width: ordersColumn.width / 4
                                height: root.tileImage + tileLabel.implicitHeight + Theme.space.l

                                Image {
                                    id: picture
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    y: Theme.space.xs
                                    width: root.tileImage
                                    height: root.tileImage
                                    sourceSize.width: width * 2
                                    sourceSize.height: height * 2
                                    source: tile.image
                                    fillMode: Image.PreserveAspectFit
                                    asynchronous: true
                                }

                                Rectangle {
                                    objectName: "badge"
                                    visible: tile.badgeShown
                                    anchors.horizontalCenter: picture.right
                                    anchors.verticalCenter: picture.top
                                    width: Math.max(Theme.badgeHeight, badgeText.implicitWidth + Theme.space.s)
                                    height: Theme.badgeHeight
                                    radius: Theme.radiusSmall
                                    color: Theme.main

                                    PlainLabel {
                                        id: badgeText
                                        anchors.centerIn: parent
                                        text: tile.count
                                        color: Theme.white
                                        font.pixelSize: Theme.textTiny
                                        font.bold: true
                                    }
                                }

                                PlainLabel {
                                    id: tileLabel
                                    anchors.top: picture.bottom
                                    anchors.topMargin: Theme.space.xs
                                    width: parent.width
                                    horizontalAlignment: Text.AlignHCenter
                                    text: tile.label
                                    elide: Text.ElideRight
                                    color: Theme.dark
                                    font.pixelSize: Theme.textSmall
                                }

                                // A thin line towards the next tile.
                                Rectangle {
                                    visible: tile.index < 3
                                    anchors.right: parent.right
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 1
                                    height: parent.height * 0.6
                                    color: Theme.hairline
                                }
                            }
                        }
                    }

                    Item {
                        objectName: "accountSlider"
                        visible: vm.slides.count > 0
                        width: parent.width
                        height: visible ? vm.sliderHeight + Theme.space.m : 0

                        Carousel {
                            id: slider
                            width: parent.width
                            height: vm.sliderHeight
                            model: vm.slides
                            autoPlay: false
                            pageFraction: 0.9
                            enlargeFactor: 0.18

                            delegate: Item {
                                id: slide
                                required property int index
                                required property string image
                                width: slider.pageWidth
                                height: slider.height
                                scale: slider.pageScale(x + width / 2)
                                z: scale
                                Accessible.role: Accessible.Link
                                Accessible.name: Helpers.word("view")

                                NetworkImage {
                                    anchors.fill: parent
                                    anchors.leftMargin: Theme.space.xs
                                    anchors.rightMargin: Theme.space.xs
                                    source: slide.image
                                    background: Theme.placeholder

                                    RoundedCorners {
                                        radius: Theme.radiusLarge
                                        backdrop: Theme.white
                                    }
                                }

                                MouseArea {
                                    anchors.fill: parent
                                    onClicked: vm.openSlide(slide.index)
                                }
                            }
                        }

                        Row {
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: slider.height - Theme.space.l
                            spacing: Theme.space.xs
                            visible: slider.count > 1

                            Repeater {
                                model: slider.count
                                delegate: Rectangle {
                                    id: dot
                                    required property int index
                                    width: Theme.space.s
                                    height: Theme.space.s
                                    radius: Theme.space.xs
                                    color: index === slider.currentIndex ? Theme.dark : Theme.border
                                    Accessible.role: Accessible.Button
                                    Accessible.name: A11yText.slide(dot.index + 1)

                                    MouseArea {
                                        anchors.fill: parent
                                        anchors.margins: -Theme.space.xs
                                        onClicked: slider.animateTo(dot.index)
                                    }
                                }
                            }
                        }
                    }

                    Repeater {
                        model: vm.menu
                        delegate: Item {
                            id: row
                            required property int index
                            required property int action
                            required property string label
                            required property string iconName
                            required property bool divider
                            objectName: "menu_" + row.action
                            width: ordersColumn.width
                            height: Theme.buttonHeight + Theme.space.xs
                            Accessible.role: Accessible.Button
                            Accessible.name: row.label

                            Rectangle {
                                anchors.fill: parent
                                color: tap.pressed ? Theme.pressed : Theme.transparent
                            }

                            Icon {
                                id: glyph
                                anchors.left: parent.left
                                anchors.leftMargin: Theme.space.l
                                anchors.verticalCenter: parent.verticalCenter
                                name: row.iconName
                                color: Theme.dark
                                size: Theme.iconSize
                            }

                            PlainLabel {
                                anchors.left: glyph.right
                                anchors.leftMargin: Theme.space.m
                                anchors.right: chevron.left
                                anchors.verticalCenter: parent.verticalCenter
                                text: row.label
                                Accessible.ignored: true
                                elide: Text.ElideRight
                                color: Theme.dark
                                font.pixelSize: Theme.textMedium
                            }

                            Icon {
                                id: chevron
                                anchors.right: parent.right
                                anchors.rightMargin: Theme.space.l
                                anchors.verticalCenter: parent.verticalCenter
                                // Points towards the reading end.
                                name: Config.isFa ? "caret-left" : "caret-right"
                                color: Theme.gray
                                size: Theme.textTitle
                            }

                            Rectangle {
                                visible: row.divider
                                anchors.bottom: parent.bottom
                                x: Theme.space.l
                                width: parent.width - 2 * Theme.space.l
                                height: 1
                                color: Theme.hairline
                            }

                            MouseArea {
                                id: tap
                                anchors.fill: parent
                                onClicked: vm.activate(row.index)
                            }
                        }
                    }
                }
            }

            ProductStrip {
                objectName: "offers"
                visible: vm.offersShown
                width: parent.width
                strip: vm.offers
            }
        }
    }
}
