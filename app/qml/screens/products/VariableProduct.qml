pragma ComponentBehavior: Bound
import QtQuick
import Orvanta

// The page of a product with variations: a selector per attribute, and a bottom bar that
// belongs to the variation the choice matches (none while nothing matches).
Screen {
    id: root

    color: Theme.white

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
            topPadding: Theme.gap4
            bottomPadding: Theme.gap8
            spacing: Theme.gap10

            Repeater {
                model: viewModel.selectors
                delegate: Item {
                    id: selector
                    required property var modelData
                    required property int index
                    width: root.width
                    height: Theme.touchTarget

                    PlainLabel {
                        id: name
                        anchors.left: parent.left
                        anchors.leftMargin: Theme.gap16
                        anchors.verticalCenter: parent.verticalCenter
                        width: Theme.choiceLabelWidth
                        text: selector.modelData.name
                        color: Theme.dark
                        font.pixelSize: Theme.textMedium
                        font.bold: true
                        elide: Text.ElideRight
                        horizontalAlignment: Text.AlignLeft
                    }
                    ChoiceDropDown {
                        Accessible.name: selector.modelData.name
                        objectName: "selector" + selector.index
                        anchors.left: name.right
                        anchors.right: parent.right
                        anchors.leftMargin: Theme.gap8
                        anchors.rightMargin: Theme.gap16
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
