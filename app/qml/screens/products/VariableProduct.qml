pragma ComponentBehavior: Bound
import QtQuick
import Orvanta

// The page of a product with variations: a selector per attribute, and a bottom bar that
// belongs to the variation the choice matches (none while nothing matches).
Screen {
    id: root
    // The product screen's model, which holds the product it loaded.
    property QtObject loader
    readonly property int choiceLabelWidth: 72    // the name beside a variation drop-down

    color: Theme.white

    VariableProductModel {
        id: viewModel
        home: HomeController
        auth: AuthController
        cart: CartController
        objectName: "productPage"
        Component.onCompleted: takeFrom(root.loader)
    }

    ProductPageLayout {
        anchors.fill: parent
        vm: viewModel
        arrowForRtl: true
        selectors: Column {
            topPadding: Theme.space.xs
            bottomPadding: Theme.space.s
            spacing: Theme.space.s

            Repeater {
                model: viewModel.selectors
                delegate: Item {
                    id: selector
                    required property string name
                    required property list<string> options
                    required property int selectedIndex
                    required property int index
                    width: root.width
                    height: Theme.touchTarget

                    PlainLabel {
                        id: name
                        anchors.left: parent.left
                        anchors.leftMargin: Theme.space.l
                        anchors.verticalCenter: parent.verticalCenter
                        width: root.choiceLabelWidth
                        text: selector.name
                        color: Theme.dark
                        font.pixelSize: Theme.textMedium
                        font.bold: true
                        elide: Text.ElideRight
                        horizontalAlignment: Text.AlignLeft
                    }
                    ChoiceDropDown {
                        Accessible.name: selector.name
                        objectName: "selector" + selector.index
                        anchors.left: name.right
                        anchors.right: parent.right
                        anchors.leftMargin: Theme.space.s
                        anchors.rightMargin: Theme.space.l
                        anchors.verticalCenter: parent.verticalCenter
                        textRole: ""
                        valueRole: ""
                        model: selector.options
                        currentIndex: selector.selectedIndex
                        onPicked: (option) => viewModel.choose(selector.index, option)
                    }
                }
            }
        }
    }
}
