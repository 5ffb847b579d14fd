pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Orvanta

// The lower part of a product page: features, description, and the latest reviews.
Column {
    id: root

    required property ProductPageModel vm
    property bool arrowForRtl: Config.is_fa

    component Divider: Rectangle {
        x: 16
        width: root.width - 32
        height: 1
        color: "#EEEFF1"
    }

    ExpandablePanel {
        objectName: "featuresSection"
        width: root.width
        visible: root.vm.features.length > 0
        title: Helpers.word("product_features")

        Column {
            width: parent.width
            bottomPadding: 8

            Repeater {
                model: root.vm.featureRows
                delegate: Item {
                    id: feature
                    required property var modelData
                    width: parent.width
                    height: Math.max(32, value.implicitHeight + 12)

                    Rectangle {
                        id: dot
                        anchors.left: parent.left
                        anchors.leftMargin: 20
                        anchors.verticalCenter: parent.verticalCenter
                        width: 5
                        height: 5
                        radius: 2.5
                        color: Config.gray_color
                    }
                    Label {
                        id: label
                        anchors.left: dot.right
                        anchors.leftMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, parent.width * 0.4)
                        text: feature.modelData.label + " :"
                        color: Config.gray_color
                        font.pixelSize: 13
                        elide: Text.ElideRight
                    }
                    Label {
                        id: value
                        anchors.left: label.right
                        anchors.right: parent.right
                        anchors.leftMargin: 8
                        anchors.rightMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        text: feature.modelData.value
                        color: Config.dark_color
                        font.pixelSize: 13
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
            x: 16
            width: parent.width - 32
            bottomPadding: 12
            text: root.vm.content
        }
    }

    Divider {}

    // Review header: all reviews on a tap.
    Item {
        width: root.width
        height: 52
        Row {
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: "chat-circle-dots"
                color: Config.dark_color
                size: 22
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: Helpers.word("comments")
                color: Config.dark_color
                font.pixelSize: 15
                font.bold: true
            }
        }
        Label {
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            text: root.vm.numberComment + " " + Helpers.word("comment")
            color: Config.secColor
            font.pixelSize: 13
        }
        MouseArea {
            anchors.fill: parent
            onClicked: root.vm.openReviews()
        }
    }

    Flickable {
        id: strip
        width: root.width
        height: 150
        visible: root.vm.comments.length > 0
        contentWidth: cards.implicitWidth
        clip: true
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        // Right to left, the strip starts at its right end.
        onContentWidthChanged: if (Config.is_fa) contentX = Math.max(0, contentWidth - width)

        Row {
            id: cards
            leftPadding: 16
            rightPadding: 16
            spacing: 10

            Repeater {
                model: root.vm.comments
                delegate: Rectangle {
                    id: card
                    required property var modelData
                    width: 230
                    height: 150
                    radius: 12
                    color: "#F6F7F9"

                    Column {
                        x: 12
                        y: 12
                        width: parent.width - 24
                        spacing: 6
                        Label {
                            width: parent.width
                            text: card.modelData.name
                            color: Config.dark_color
                            font.pixelSize: 13
                            font.bold: true
                            elide: Text.ElideRight
                            horizontalAlignment: Text.AlignLeft
                        }
                        Label {
                            width: parent.width
                            height: 62
                            text: card.modelData.content
                            color: Config.dark_color
                            font.pixelSize: 12
                            wrapMode: Text.Wrap
                            maximumLineCount: 3
                            elide: Text.ElideRight
                            horizontalAlignment: Text.AlignLeft
                        }
                        Row {
                            spacing: 6
                            Label {
                                anchors.verticalCenter: parent.verticalCenter
                                text: card.modelData.date
                                color: Config.gray_color
                                font.pixelSize: 11
                            }
                            Rectangle {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 3
                                height: 3
                                radius: 1.5
                                color: Config.gray_color
                            }
                            Icon {
                                anchors.verticalCenter: parent.verticalCenter
                                name: "star"
                                bold: true
                                color: "#FFB300"
                                size: 13
                            }
                            Label {
                                anchors.verticalCenter: parent.verticalCenter
                                text: card.modelData.rate
                                color: Config.dark_color
                                font.pixelSize: 11
                            }
                        }
                    }
                }
            }

            // The view-all tile ends the strip.
            Item {
                width: 100
                height: 150
                Rectangle {
                    anchors.fill: parent
                    radius: 12
                    color: "#F6F7F9"
                    Column {
                        anchors.centerIn: parent
                        spacing: 6
                        Icon {
                            anchors.horizontalCenter: parent.horizontalCenter
                            // Points the way the text reads.
                            name: root.arrowForRtl ? "arrow-left" : "arrow-right"
                            color: Config.secColor
                            size: 24
                        }
                        Label {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: Helpers.word("view_all")
                            color: Config.secColor
                            font.pixelSize: 13
                            font.bold: true
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: root.vm.openReviews()
                    }
                }
            }
        }
    }

    Item {
        width: root.width
        height: 16
    }
}
