#pragma once

#include "models/product_list_model.h"

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The shopper's favourite products, loaded once per opening.
class FavoritesScreenModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    Q_PROPERTY(ProductListModel *products READ products CONSTANT)

public:
    // Failed: nothing arrived; the view keeps its loading look and offers a retry.
    enum State { Loading, Failed, Loaded };
    Q_ENUM(State)

    explicit FavoritesScreenModel(QObject *parent = nullptr);

    [[nodiscard]] State state() const { return m_state; }
    [[nodiscard]] ProductListModel *products() { return &m_products; }

    Q_INVOKABLE void start();

Q_SIGNALS:
    void stateChanged();

private:
    QCoro::Task<> load();
    void setState(State s);

    State m_state = Loading;
    bool m_busy = false;
    ProductListModel m_products;
};
