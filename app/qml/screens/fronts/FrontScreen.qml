pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Orvanta

// The first tab: the app bar and then the shop's sections in the order the server chose, all
// in one scrolling column.
Screen {
    id: root

    color: "#F5F6F8"

    FrontScreenModel {
        id: vm
    }

    StoreAppBar {
        id: appBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        z: 1
    }

    Flickable {
        id: page
        objectName: "frontPage"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: appBar.bottom
        anchors.bottom: parent.bottom
        contentWidth: width
        contentHeight: column.implicitHeight + 16
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ScrollIndicator.vertical: ScrollIndicator {}

        Column {
            id: column
            width: page.width
            topPadding: 12
            spacing: 14

            Repeater {
                model: vm.sections
                delegate: Loader {
                    id: section
                    required property var modelData
                    width: column.width
                    objectName: "section_" + modelData.kind
                    sourceComponent: {
                        switch (modelData.kind) {
                        case "slider": return slider
                        case "scroll_menu": return scrollMenu
                        case "cats": return cats
                        case "amazing_offers": return offers
                        case "custom_list_1": return list1
                        case "custom_list_2": return list2
                        case "banner": return banner
                        case "last_posts": return posts
                        }
                        return null
                    }
                    // Empty sections take no room, so the column's spacing must not either.
                    visible: (item as Item)?.implicitHeight > 0

                    Component {
                        id: slider
                        SliderScreen {
                            slides: section.modelData.data
                            sliderHeight: vm.sliderHeight
                        }
                    }
                    Component {
                        id: scrollMenu
                        ScrollsMenuScreen {
                            items: section.modelData.data
                        }
                    }
                    Component {
                        id: cats
                        Categories {
                            cats: section.modelData.data
                        }
                    }
                    Component {
                        id: offers
                        AmazingOfferScreen {
                            amazing: section.modelData.data
                        }
                    }
                    Component {
                        id: list1
                        CustomListDesign1 {
                            list: section.modelData.data
                        }
                    }
                    Component {
                        id: list2
                        CustomListDesign2 {
                            list: section.modelData.data
                        }
                    }
                    Component {
                        id: banner
                        BannerScreen {
                            banners: section.modelData.data
                        }
                    }
                    Component {
                        id: posts
                        LastPostScreen {
                            posts: section.modelData.data
                        }
                    }
                }
            }
        }
    }
}
