pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Orvanta

// The latest blog posts: a small header and a horizontal row of post cards. Nothing without
// posts.
Item {
    id: root

    property var posts: []
    readonly property int count: Array.isArray(posts) ? posts.length : 0

    implicitHeight: count > 0 ? header.height + list.height + 10 : 0
    visible: count > 0

    Item {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        height: titles.implicitHeight + 8

        Column {
            id: mark
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 3

            Rectangle {
                width: 14
                height: 4
                radius: 2
                color: Config.mainColor
            }
            Rectangle {
                width: 24
                height: 4
                radius: 2
                color: "#D5D8DD"
            }
        }

        Column {
            id: titles
            anchors.left: mark.right
            anchors.right: parent.right
            anchors.leftMargin: 10
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter

            Label {
                width: parent.width
                text: HomeController.word("title_latest_posts")
                color: Config.dark_color
                font.pixelSize: 16
                font.bold: true
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignLeft
            }
            Label {
                width: parent.width
                text: HomeController.word("subtitle_latest_posts")
                color: Config.gray_color
                font.pixelSize: 12
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignLeft
            }
        }
    }

    ListView {
        id: list
        objectName: "postList"
        anchors.top: header.bottom
        anchors.topMargin: 10
        width: parent.width
        height: 220
        orientation: ListView.Horizontal
        spacing: 12
        leftMargin: 12
        rightMargin: 12
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: root.posts

        delegate: PostCart {
            id: card
            required property var modelData
            post: modelData
            height: list.height

            MouseArea {
                anchors.fill: parent
                onClicked: Links.openPost(card.modelData.id)
            }
        }
    }
}
