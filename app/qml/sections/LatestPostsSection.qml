pragma ComponentBehavior: Bound
import QtQuick
import Orvanta

// The latest blog posts: a small header and a horizontal row of post cards. Nothing without
// posts.
Item {
    id: root
    readonly property int indicatorShort: 14      // the two bars beside a section title
    readonly property int indicatorLong: 24
    readonly property int indicatorHeight: 4
    readonly property int postListHeight: 220

    property ValueRows posts: null
    readonly property int count: posts ? posts.count : 0

    implicitHeight: count > 0 ? header.height + list.height + Theme.space.s : 0
    visible: count > 0

    Item {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        height: titles.implicitHeight + Theme.space.s

        Column {
            id: mark
            anchors.left: parent.left
            anchors.leftMargin: Theme.space.l
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.space.xxs

            Rectangle {
                width: root.indicatorShort
                height: root.indicatorHeight
                radius: Theme.radiusTiny
                color: Theme.main
            }
            Rectangle {
                width: root.indicatorLong
                height: root.indicatorHeight
                radius: Theme.radiusTiny
                color: Theme.indicatorIdle
            }
        }

        Column {
            id: titles
            anchors.left: mark.right
            anchors.right: parent.right
            anchors.leftMargin: Theme.space.s
            anchors.rightMargin: Theme.space.l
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
        anchors.topMargin: Theme.space.s
        width: parent.width
        height: root.postListHeight
        orientation: ListView.Horizontal
        spacing: Theme.space.m
        leftMargin: Theme.space.m
        rightMargin: Theme.space.m
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: root.posts

        delegate: PostCard {
            id: card
            required property string postId
            height: list.height

            MouseArea {
                Accessible.role: Accessible.Button
                Accessible.name: card.title
                anchors.fill: parent
                onClicked: Links.openPost(card.postId)
            }
        }
    }
}
