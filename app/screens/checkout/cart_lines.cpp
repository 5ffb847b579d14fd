/*
 * Holds each cart item as its raw JSON object, beside the quantity text its field shows, and
 * computes every role from the JSON on each read. reset rebuilds both lists from the cart map.
 * setInCart changes an item's count and its text together, while setQuantityText changes only the
 * text. plus and beyondStock compare a count with the stock limit that CartStepper reads.
 */
#include "screens/checkout/cart_lines.h"

#include "core/helpers.h"
#include "models/cart_stepper.h"

namespace {
// Shorter addresses are the server's way of saying "no picture".
constexpr int kImageMin = 6;

bool soldOnce(const Json &item)
{
    // Only a JSON true counts: the text "true" or the number 1 does not.
    return json::at(item, "sold_indivisually") == Json(true);
}
bool isVariable(const Json &item)
{
    return json::at(item, "variable") == Json(true);
}
} // namespace

int CartLines::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

const Json &CartLines::item(int row) const
{
    // Rows out of range read as an empty object, so callers never index outside m_items.
    static const Json none = Json::object();
    return row >= 0 && row < count() ? m_items[size_t(row)] : none;
}

int CartLines::inCart(int row) const
{
    // Text that is not a number reads as 0 through QString::toInt.
    return json::text(item(row), "in_cart").trimmed().toInt();
}

CartLines::Plus CartLines::plus(int row) const
{
    const Json &it = item(row);
    // A one-piece product has no plus, unless it is a variable one.
    if (soldOnce(it) && !isVariable(it)) {
        return PlusAbsent;
    }
    const auto limit = CartStepper::stockLimit(json::at(it, "stock"));
    // No limit means no cap. With a limit of 5, a count of 4 still increases and a count of 5
    // refuses.
    return !limit || inCart(row) < *limit ? PlusIncrease : PlusRefuse;
}

bool CartLines::beyondStock(int row, int quantity) const
{
    const auto limit = CartStepper::stockLimit(json::at(item(row), "stock"));
    // Only more than the limit is beyond it: with a limit of 5, typing 5 passes and 6 is refused.
    return limit && quantity > *limit;
}

int CartLines::rowOf(const QString &id) const
{
    for (int row = 0; row < count(); ++row) {
        if (itemId(row) == id) {
            return row;
        }
    }
    return -1;
}

QVariant CartLines::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= count()) {
        return {};
    }
    const int row = index.row();
    const Json &it = item(row);
    switch (role) {
    case ItemIdRole:
        return itemId(row);
    case TitleRole:
        return json::text(it, "title");
    case ImageRole: {
        const QString img = json::text(it, "img");
        // A shorter address, such as one of five characters, comes out as an empty string.
        return img.size() >= kImageMin ? img : QString();
    }
    case VariationsRole: {
        QStringList lines;
        if (const Json &vars = json::at(it, "variations"); vars.is_array()) {
            for (const Json &v : vars) {
                const Json &name = json::at(v, "name");
                // A variation with a null name shows only its value; otherwise it reads "name :
                // value", e.g. "Size : M".
                lines << (name.is_null() ? QString() : json::text(name) + QStringLiteral(" : ")) + json::text(v, "value");
            }
        }
        return lines;
    }
    case OnSaleRole: {
        // Shops send the discount as a number or as its text ("17").
        const Json &d = json::at(it, "discount");
        bool ok = d.is_number();
        // A number is used as is. Otherwise the trimmed text is parsed, and text such as "abc"
        // leaves ok false, so the item is not on sale.
        const double value = ok ? d.get<double>() : json::text(d).trimmed().toDouble(&ok);
        return ok && value > 0;
    }
    case SellPriceRole:
        return json::text(it, "sell_price");
    case InCartRole:
        return inCart(row);
    case QuantityTextRole:
        return quantityText(row);
    case PlusRole:
        return plus(row);
    case TypedRole:
        // The field takes typing only with the input-cart setting on and for items not sold one
        // per order.
        return m_inputCart && !soldOnce(it);
    default:
        return {};
    }
}

QHash<int, QByteArray> CartLines::roleNames() const
{
    return {{ItemIdRole, "itemId"},   {TitleRole, "title"},         {ImageRole, "image"},
            {VariationsRole, "variations"}, {OnSaleRole, "onSale"}, {SellPriceRole, "sellPrice"},
            {InCartRole, "inCart"},   {QuantityTextRole, "quantityText"}, {PlusRole, "plus"},
            {TypedRole, "typed"}};
}

void CartLines::reset(const Json &cart, bool inputCart)
{
    beginResetModel();
    m_inputCart = inputCart;
    m_items.clear();
    m_quantityTexts.clear();
    if (cart.is_object()) {
        for (const auto &[key, value] : cart.items()) {
            if (value.is_object()) {
                m_items.push_back(value);
                // Filled in step with m_items, so one row indexes both lists.
                m_quantityTexts << json::text(value, "in_cart");
            }
        }
    }
    endResetModel();
}

void CartLines::setInCart(int row, const Json &inCart)
{
    if (row < 0 || row >= count()) {
        return;
    }
    // The JSON is changed in place so inCart and plus read the new count, and the text follows it,
    // dropping any unsent typing.
    m_items[size_t(row)]["in_cart"] = inCart;
    m_quantityTexts[row] = json::text(inCart);
    Q_EMIT dataChanged(index(row), index(row), {InCartRole, QuantityTextRole, PlusRole});
}

void CartLines::setQuantityText(int row, const QString &text)
{
    if (row < 0 || row >= count() || m_quantityTexts[row] == text) {
        return;
    }
    m_quantityTexts[row] = text;
    Q_EMIT dataChanged(index(row), index(row), {QuantityTextRole});
}

QString CartLines::quantityText(int row) const
{
    return row >= 0 && row < count() ? m_quantityTexts[row] : QString();
}
