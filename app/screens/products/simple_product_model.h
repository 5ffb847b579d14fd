#pragma once

#include "screens/products/product_page_model.h"

// The page of a product without variations: everything it needs is shared with the
// variable page.
class SimpleProductModel : public ProductPageModel
{
    Q_OBJECT
    QML_ELEMENT

public:
    using ProductPageModel::ProductPageModel;
};
