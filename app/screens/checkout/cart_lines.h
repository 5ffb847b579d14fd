#pragma once

#include "core/json.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

// The cart screen's item cards, in the order of the server's cart map. A quantity change
// redraws one card; an answer that reshapes the cart rebuilds the list.
class CartLines : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the cart screen")

public:
    // What the plus of a card does.
    enum Plus {
        PlusAbsent,   // one piece per order: no plus at all
        PlusIncrease, // sends the quantity plus one
        PlusRefuse,   // at the stock limit: explains, sends nothing
    };
    Q_ENUM(Plus)

    enum Role {
        ItemIdRole = Qt::UserRole + 1,
        TitleRole,
        ImageRole,
        VariationsRole,
        OnSaleRole,
        SellPriceRole,
        InCartRole,
        QuantityTextRole,
        PlusRole,
        TypedRole,
    };

    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    // Refills the list from a cart map (anything else empties it).
    void reset(const Json &cart, bool inputCart);
    [[nodiscard]] int count() const { return int(m_items.size()); }
    [[nodiscard]] bool isEmpty() const { return m_items.empty(); }
    [[nodiscard]] const Json &item(int row) const;
    [[nodiscard]] QString itemId(int row) const { return json::text(item(row), "id"); }
    [[nodiscard]] int inCart(int row) const;
    // More than the shop holds of the item in `row`: refused here, as "+" is at the limit.
    [[nodiscard]] bool beyondStock(int row, int quantity) const;
    [[nodiscard]] Plus plus(int row) const;
    // The row of an item id; -1 when the list does not hold it.
    [[nodiscard]] int rowOf(const QString &id) const;

    void setInCart(int row, const Json &inCart);
    void setQuantityText(int row, const QString &text);
    [[nodiscard]] QString quantityText(int row) const;

private:
    std::vector<Json> m_items;
    QStringList m_quantityTexts;
    bool m_inputCart = false;
};
