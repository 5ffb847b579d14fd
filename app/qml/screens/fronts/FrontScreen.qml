pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Orvanta

// The first tab: the app bar and then the shop's sections in the order the server chose, all
// in one scrolling column.
Screen {
    id: root

    color: Theme.page

    FrontScreenModel {
        id: vm
        home: HomeController
        shopStart: ShopStart
    }

    // Each section kind: its view and the properties it takes from the section's data.
    readonly property var views: ({
        slider: { file: "../../sections/SliderSection.qml", properties: data => ({ slides: data, sliderHeight: vm.sliderHeight }) },
        scroll_menu: { file: "../../sections/ScrollMenuSection.qml", properties: data => ({ items: data }) },
        cats: { file: "../../sections/Categories.qml", properties: data => ({ cats: data }) },
        amazing_offers: { file: "../../sections/AmazingOffersSection.qml", properties: data => ({ band: data }) },
        custom_list_1: { file: "../../sections/ProductGridSection.qml", properties: data => ({ strip: data }) },
        custom_list_2: { file: "../../sections/ProductStrip.qml", properties: data => ({ strip: data }) },
        banner: { file: "../../sections/BannerSection.qml", properties: data => ({ banners: data }) },
        last_posts: { file: "../../sections/LatestPostsSection.qml", properties: data => ({ posts: data }) }
    })

    StoreAppBar {
        id: appBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        z: 1
    }

    // The shop as last seen, while it cannot be reached.
    OfflineNotice {
        id: notice
        objectName: "offlineNotice"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: appBar.bottom
        height: visible ? implicitHeight : 0
        visible: ShopStart.offline
        busy: ShopStart.busy
        onRetry: ShopStart.retry()
    }

    Flickable {
        id: page
        objectName: "frontPage"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: notice.bottom
        anchors.bottom: parent.bottom
        contentWidth: width
        // The last section scrolls clear of the home screen's chat button.
        contentHeight: column.implicitHeight + Theme.space.l + Theme.fabClearance
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ScrollIndicator.vertical: ScrollIndicator {}

        Column {
            id: column
            width: page.width
            topPadding: Theme.space.m
            spacing: Theme.space.m

            Repeater {
                model: vm.rows
                delegate: Loader {
                    id: section
                    required property string kind
                    required property var sectionData
                    required property int index
                    width: column.width
                    // The first screenful comes with the first frame; sections further down are
                    // built in the background so the home screen shows without waiting for them.
                    asynchronous: index >= 2
                    objectName: "section_" + kind
                    // Empty sections take no room, so the column's spacing must not either.
                    visible: (item as Item)?.implicitHeight > 0
                    Component.onCompleted: {
                        const view = root.views[section.kind]
                        if (view) {
                            setSource(view.file, view.properties(section.sectionData))
                        }
                    }
                }
            }
        }
    }
}
