pragma ComponentBehavior: Bound
import QtQuick
import Orvanta

// The lower part of a product page: features, description, and the latest reviews.
Column {
    id: root

    required property ProductPageModel vm
    property bool arrowForRtl: Config.isFa

    component Divider: Rectangle {
        x: Theme.gap16
        width: root.width - Theme.gap32
        height: 1
        color: Theme.placeholder
    }

    ExpandablePanel {
        objectName: "featuresSection"
        width: root.width
        visible: root.vm.features.length > 0
        title: Helpers.word("product_features")

        Column {
            width: parent.width
            bottomPadding: Theme.gap8

            Repeater {
                model: root.vm.featureRows
                delegate: Item {
                    id: feature
                    required property var modelData
                    width: parent.width
                    height: Math.max(Theme.specRowMin, value.implicitHeight + Theme.gap12)

                    Rectangle {
                        id: dot
                        anchors.left: parent.left
                        anchors.leftMargin: Theme.gap20
                        anchors.verticalCenter: parent.verticalCenter
                        width: Theme.bulletSize
                        height: Theme.bulletSize
                        radius: width / 2
                        color: Theme.gray
                    }
                    PlainLabel {
                        id: label
                        anchors.left: dot.right
                        anchors.leftMargin: Theme.gap8
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, parent.width * 0.4)
                        text: feature.modelData.label + " :"
                        color: Theme.gray
                        font.pixelSize: Theme.textBody
                        elide: Text.ElideRight
                    }
                    PlainLabel {
                        id: value
                        anchors.left: label.right
                        anchors.right: parent.right
                        anchors.leftMargin: Theme.gap8
                        anchors.rightMargin: Theme.gap16
                        anchors.verticalCenter: parent.verticalCenter
                        text: feature.modelData.value
                        color: Theme.dark
                        font.pixelSize: Theme.textBody
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignLeft
                    }
                }
            }
        }
    }

    Divider {
        visible: root.vm.features.length > 0
    }

    ExpandablePanel {
        objectName: "descriptionSection"
        width: root.width
        title: Helpers.word("product_description")

        RichHtmlText {
            x: Theme.gap16
            width: parent.width - Theme.gap32
            bottomPadding: Theme.gap12
            text: root.vm.content
        }
    }

    Divider {}

    // Review header: all reviews on a tap.
    Item {
        width: root.width
        height: Theme.rowHeight
        Row {
            anchors.left: parent.left
            anchors.leftMargin: Theme.gap16
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.gap8
            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: "chat-circle-dots"
                color: Theme.dark
                size: Theme.iconSize
            }
            PlainLabel {
                anchors.verticalCenter: parent.verticalCenter
                text: Helpers.word("comments")
                color: Theme.dark
                font.pixelSize: Theme.textLarge
                font.bold: true
            }
        }
        PlainLabel {
            anchors.right: parent.right
            anchors.rightMargin: Theme.gap16
            anchors.verticalCenter: parent.verticalCenter
            text: root.vm.numberComment + " " + Helpers.word("comment")
            color: Theme.sec
            font.pixelSize: Theme.textBody
        }
        MouseArea {
            Accessible.role: Accessible.Button
            Accessible.name: Helpers.word("comments")
            anchors.fill: parent
            onClicked: root.vm.openReviews()
        }
    }

    Flickable {
        id: strip
        width: root.width
        height: Theme.reviewCardHeight
        visible: root.vm.comments.length > 0
        contentWidth: cards.implicitWidth
        clip: true
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        // Right to left, the strip starts at its right end.
        onContentWidthChanged: if (Config.isFa) contentX = Math.max(0, contentWidth - width)

        Row {
            id: cards
            leftPadding: Theme.gap16
            rightPadding: Theme.gap16
            spacing: Theme.gap10

            Repeater {
                model: root.vm.comments
                delegate: Rectangle {
                    id: card
                    required property var modelData
                    width: Theme.reviewCardWidth
                    height: Theme.reviewCardHeight
                    radius: Theme.radiusLarge
                    color: Theme.panel

                    Column {
                        x: Theme.gap12
                        y: Theme.gap12
                        width: parent.width - Theme.gap24
                        spacing: Theme.gap6
                        PlainLabel {
                            width: parent.width
                            text: card.modelData.name
                            color: Theme.dark
                            font.pixelSize: Theme.textBody
                            font.bold: true
                            elide: Text.ElideRight
                            horizontalAlignment: Text.AlignLeft
                        }
                        PlainLabel {
                            width: parent.width
                            height: Theme.reviewTextHeight
                            text: card.modelData.content
                            color: Theme.dark
                            font.pixelSize: Theme.textSmall
                            wrapMode: Text.Wrap
                            maximumLineCount: 3
                            elide: Text.ElideRight
                            horizontalAlignment: Text.AlignLeft
                        }
                        Row {
                            spacing: Theme.gap6
                            PlainLabel {
                                anchors.verticalCenter: parent.verticalCenter
                                text: card.modelData.date
                                color: Theme.gray
                                font.pixelSize: Theme.textTiny
                            }
                            Rectangle {
                                anchors.verticalCenter: parent.verticalCenter
                                width: Theme.dotTiny
                                height: Theme.dotTiny
                                radius: width / 2
                                color: Theme.gray
                            }
                            Icon {
                                anchors.verticalCenter: parent.verticalCenter
                                name: "star"
                                bold: true
                                color: Theme.star
                                size: Theme.iconInline
                            }
                            PlainLabel {
                                anchors.verticalCenter: parent.verticalCenter
                                text: card.modelData.rate
                                color: Theme.dark
                                font.pixelSize: Theme.textTiny
                            }
                        }
                    }
                }
            }

            // The view-all tile ends the strip.
            Item {
                width: Theme.viewAllWidth
                height: Theme.reviewCardHeight
                Rectangle {
                    anchors.fill: parent
                    radius: Theme.radiusLarge
                    color: Theme.panel
                    Column {
                        anchors.centerIn: parent
                        spacing: Theme.gap6
                        Icon {
                            anchors.horizontalCenter: parent.horizontalCenter
                            // Points the way the text reads.
                            name: root.arrowForRtl ? "arrow-left" : "arrow-right"
                            color: Theme.sec
                            size: Theme.iconLarge
                        }
                        PlainLabel {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: Helpers.word("view_all")
                            color: Theme.sec
                            font.pixelSize: Theme.textBody
                            font.bold: true
                        }
                    }
                    MouseArea {
                        Accessible.role: Accessible.Button
                        Accessible.name: Helpers.word("view_all")
                        anchors.fill: parent
                        onClicked: root.vm.openReviews()
                    }
                }
            }
        }
    }

    Item {
        width: root.width
        height: Theme.sectionEnd
    }
}
