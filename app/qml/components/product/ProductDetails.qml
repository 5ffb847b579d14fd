pragma ComponentBehavior: Bound
import QtQuick
import Orvanta

// The lower part of a product page: features, description, and the latest reviews.
Column {
    id: root
    readonly property int iconInline: 13     // beside tiny text
    readonly property int bulletSize: 5
    readonly property int dotTiny: 3
    readonly property int sectionEnd: 16
    readonly property int specRowMin: 32
    readonly property int reviewCardWidth: 230
    readonly property int reviewCardHeight: 150
    readonly property int reviewTextHeight: 62
    readonly property int viewAllWidth: 100

    required property ProductPageModel vm
    property bool arrowForRtl: Config.isFa

    component Divider: Rectangle {
        x: Theme.space.l
        width: root.width - Theme.space.xxl
        height: 1
        color: Theme.placeholder
    }

    ExpandablePanel {
        objectName: "featuresSection"
        width: root.width
        visible: root.vm.info.hasFeatures
        title: Helpers.word("product_features")

        Column {
            width: parent.width
            bottomPadding: Theme.space.s

            Repeater {
                model: root.vm.featureRows
                delegate: Item {
                    id: feature
                    required property string label
                    required property string value
                    width: parent.width
                    height: Math.max(root.specRowMin, valueText.implicitHeight + Theme.space.m)

                    Rectangle {
                        id: dot
                        anchors.left: parent.left
                        anchors.leftMargin: Theme.unit * 5
                        anchors.verticalCenter: parent.verticalCenter
                        width: root.bulletSize
                        height: root.bulletSize
                        radius: width / 2
                        color: Theme.gray
                    }
                    PlainLabel {
                        id: labelText
                        anchors.left: dot.right
                        anchors.leftMargin: Theme.space.s
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, parent.width * 0.4)
                        text: feature.label + " :"
                        color: Theme.gray
                        font.pixelSize: Theme.textBody
                        elide: Text.ElideRight
                    }
                    PlainLabel {
                        id: valueText
                        anchors.left: labelText.right
                        anchors.right: parent.right
                        anchors.leftMargin: Theme.space.s
                        anchors.rightMargin: Theme.space.l
                        anchors.verticalCenter: parent.verticalCenter
                        text: feature.value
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
        visible: root.vm.info.hasFeatures
    }

    ExpandablePanel {
        objectName: "descriptionSection"
        width: root.width
        title: Helpers.word("product_description")

        RichHtmlText {
            x: Theme.space.l
            width: parent.width - Theme.space.xxl
            bottomPadding: Theme.space.m
            text: root.vm.info.content
        }
    }

    Divider {}

    // Review header: all reviews on a tap.
    Item {
        width: root.width
        height: Theme.rowHeight
        Row {
            anchors.left: parent.left
            anchors.leftMargin: Theme.space.l
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.space.s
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
            anchors.rightMargin: Theme.space.l
            anchors.verticalCenter: parent.verticalCenter
            text: root.vm.info.numberComment + " " + Helpers.word("comment")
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
        height: root.reviewCardHeight
        visible: root.vm.comments.count > 0
        contentWidth: cards.implicitWidth
        clip: true
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        // Right to left, the strip starts at its right end.
        onContentWidthChanged: if (Config.isFa) contentX = Math.max(0, contentWidth - width)

        Row {
            id: cards
            leftPadding: Theme.space.l
            rightPadding: Theme.space.l
            spacing: Theme.space.s

            Repeater {
                model: root.vm.comments
                delegate: Rectangle {
                    id: card
                    required property string name
                    required property string content
                    required property string date
                    required property string rate
                    width: root.reviewCardWidth
                    height: root.reviewCardHeight
                    radius: Theme.radiusLarge
                    color: Theme.panel

                    Column {
                        x: Theme.space.m
                        y: Theme.space.m
                        width: parent.width - Theme.space.xl
                        spacing: Theme.space.xs
                        PlainLabel {
                            width: parent.width
                            text: card.name
                            color: Theme.dark
                            font.pixelSize: Theme.textBody
                            font.bold: true
                            elide: Text.ElideRight
                            horizontalAlignment: Text.AlignLeft
                        }
                        PlainLabel {
                            width: parent.width
                            height: root.reviewTextHeight
                            text: card.content
                            color: Theme.dark
                            font.pixelSize: Theme.textSmall
                            wrapMode: Text.Wrap
                            maximumLineCount: 3
                            elide: Text.ElideRight
                            horizontalAlignment: Text.AlignLeft
                        }
                        Row {
                            spacing: Theme.space.xs
                            PlainLabel {
                                anchors.verticalCenter: parent.verticalCenter
                                text: card.date
                                color: Theme.gray
                                font.pixelSize: Theme.textTiny
                            }
                            Rectangle {
                                anchors.verticalCenter: parent.verticalCenter
                                width: root.dotTiny
                                height: root.dotTiny
                                radius: width / 2
                                color: Theme.gray
                            }
                            Icon {
                                anchors.verticalCenter: parent.verticalCenter
                                name: "star"
                                bold: true
                                color: Theme.star
                                size: root.iconInline
                            }
                            PlainLabel {
                                anchors.verticalCenter: parent.verticalCenter
                                text: card.rate
                                color: Theme.dark
                                font.pixelSize: Theme.textTiny
                            }
                        }
                    }
                }
            }

            // The view-all tile ends the strip.
            Item {
                width: root.viewAllWidth
                height: root.reviewCardHeight
                Rectangle {
                    anchors.fill: parent
                    radius: Theme.radiusLarge
                    color: Theme.panel
                    Column {
                        anchors.centerIn: parent
                        spacing: Theme.space.xs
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
        height: root.sectionEnd
    }
}
