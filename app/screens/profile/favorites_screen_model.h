/*
 * Declares the favourites screen: a ScreenLoad whose fetch override fills an owned
 * ProductListModel from the required account controller. The list is a member, so the pointer QML
 * receives stays valid for the model's lifetime.
 */
#pragma once

#include "models/product_list_model.h"
#include "screens/common/screen_load.h"

#include <QtQml/qqmlregistration.h>

class MyAccountController;

// The shopper's favourite products, loaded once per opening.
class FavoritesScreenModel : public ScreenLoad
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MyAccountController *account READ account WRITE setAccount NOTIFY accountChanged REQUIRED)
    Q_PROPERTY(ProductListModel *products READ products CONSTANT)

public:
    explicit FavoritesScreenModel(QObject *parent = nullptr);

    [[nodiscard]] MyAccountController *account() const { return m_account; }
    void setAccount(MyAccountController *account);

    [[nodiscard]] ProductListModel *products() { return &m_products; }


Q_SIGNALS:
    void accountChanged();
private:
    QCoro::Task<bool> fetch() override;

    ProductListModel m_products;
    MyAccountController *m_account = nullptr;
};
