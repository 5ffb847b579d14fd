import QtQuick
import Orvanta

// The page of a product without variations, shown by the Product screen once it has loaded.
Screen {
    id: root

    // The product screen's model, which holds the product it loaded.
    property QtObject loader

    color: Theme.white

    SimpleProductModel {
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
    }
}
