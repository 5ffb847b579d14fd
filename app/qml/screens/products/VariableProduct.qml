pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Orvanta

// The page of a product with variations: a selector per attribute, and a bottom bar that
// belongs to the variation the choice matches (none while nothing matches).
Screen {
    id: root

    color: "white"

    VariableProductModel {
        id: viewModel
        objectName: "productPage"
        Component.onCompleted: takeFrom(root.args.loader ?? null)
    }

    ProductPageLayout {
        anchors.fill: parent
        vm: viewModel
        arrowForRtl: true
        selectors: Column {
            topPadding: 4
            bottomPadding: 8
            spacing: 10

            Repeater {
                model: viewModel.selectors
                delegate: Item {
                    id: selector
                    required property var modelData
                    required property int index
                    width: root.width
                    height: 44

                    Label {
                        id: name
                        anchors.left: parent.left
                        anchors.leftMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        width: 72
                        text: selector.modelData.name
                        color: Config.dark_color
                        font.pixelSize: 14
                        font.bold: true
                        elide: Text.ElideRight
                        horizontalAlignment: Text.AlignLeft
                    }
                    ChoiceDropDown {
                        objectName: "selector" + selector.index
                        anchors.left: name.right
                        anchors.right: parent.right
                        anchors.leftMargin: 8
                        anchors.rightMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        model: selector.modelData.options
                        currentIndex: selector.modelData.selectedIndex
                        onPicked: (option) => viewModel.choose(selector.index, option)
                    }
                }
            }
        }
    }
}
