#pragma once

#include "models/product_list_model.h"
#include "screens/common/screen_load.h"

#include <QtQml/qqmlregistration.h>

// The shopper's favourite products, loaded once per opening.
class FavoritesScreenModel : public ScreenLoad
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ProductListModel *products READ products CONSTANT)

public:
    explicit FavoritesScreenModel(QObject *parent = nullptr);

    [[nodiscard]] ProductListModel *products() { return &m_products; }

private:
    QCoro::Task<bool> fetch() override;

    ProductListModel m_products;
};
