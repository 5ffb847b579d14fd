pragma ComponentBehavior: Bound
import QtQuick
import Orvanta

// The latest blog posts: a small header and a horizontal row of post cards. Nothing without
// posts.
Item {
    id: root

    property var posts: []
    readonly property int count: Array.isArray(posts) ? posts.length : 0

    implicitHeight: count > 0 ? header.height + list.height + Theme.gap10 : 0
    visible: count > 0

    Item {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        height: titles.implicitHeight + Theme.gap8

        Column {
            id: mark
            anchors.left: parent.left
            anchors.leftMargin: Theme.gap16
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.gap3

            Rectangle {
                width: Theme.indicatorShort
                height: Theme.indicatorHeight
                radius: Theme.radiusTiny
                color: Theme.main
            }
            Rectangle {
                width: Theme.indicatorLong
                height: Theme.indicatorHeight
                radius: Theme.radiusTiny
                color: Theme.indicatorIdle
            }
        }

        Column {
            id: titles
            anchors.left: mark.right
            anchors.right: parent.right
            anchors.leftMargin: Theme.gap10
            anchors.rightMargin: Theme.gap16
            anchors.verticalCenter: parent.verticalCenter

            PlainLabel {
                width: parent.width
                text: HomeController.word("title_latest_posts")
                color: Theme.dark
                font.pixelSize: Theme.textTitle
                font.bold: true
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignLeft
            }
            PlainLabel {
                width: parent.width
                text: HomeController.word("subtitle_latest_posts")
                color: Theme.gray
                font.pixelSize: Theme.textSmall
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignLeft
            }
        }
    }

    ListView {
        id: list
        objectName: "postList"
        anchors.top: header.bottom
        anchors.topMargin: Theme.gap10
        width: parent.width
        height: Theme.postListHeight
        orientation: ListView.Horizontal
        spacing: Theme.gap12
        leftMargin: Theme.gap12
        rightMargin: Theme.gap12
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: root.posts

        delegate: PostCard {
            id: card
            required property var modelData
            post: modelData
            height: list.height

            MouseArea {
                Accessible.role: Accessible.Button
                Accessible.name: card.modelData.title ?? ""
                anchors.fill: parent
                onClicked: Links.openPost(card.modelData.id)
            }
        }
    }
}
