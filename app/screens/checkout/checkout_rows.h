#pragma once

#include "core/json.h"
#include "models/value_rows.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// What the checkout screens list, each read once from the checkout's state. Fields that are
// missing or of another kind read as empty text or false, as the json helpers read them.

// An entry of the buyer's details form; its place in the list is its index.
struct FormField
{
    QString key;
    QString title;
    bool isRequired = false;
    QString type;
    // A CheckoutFormModel::Input: a text field, or the province or city drop-down.
    int input = 0;
    // The text the shop already holds; the form keeps the edited one.
    QString value;
    static auto fields()
    {
        return std::tuple{field("key", &FormField::key), field("title", &FormField::title),
                          field("isRequired", &FormField::isRequired), field("type", &FormField::type),
                          field("input", &FormField::input)};
    }
};

// A way to ship the order. (`id` is not a name a QML property may take.)
struct ShippingMethod
{
    QString methodId;
    QString name;
    QString cost;
    static auto fields()
    {
        return std::tuple{field("methodId", &ShippingMethod::methodId), field("name", &ShippingMethod::name),
                          field("cost", &ShippingMethod::cost)};
    }
};

// A way to pay. (`icon` is taken by the button that shows it.)
struct Gateway
{
    QString key;
    QString title;
    // The wallet's balance under the wallet gateway; empty elsewhere.
    QString walletLine;
    QString logo;
    static auto fields()
    {
        return std::tuple{field("key", &Gateway::key), field("title", &Gateway::title),
                          field("walletLine", &Gateway::walletLine), field("logo", &Gateway::logo)};
    }
};

// The buyer's address in short, above the shipping methods.
class ShippingAddress
{
    Q_GADGET
    QML_VALUE_TYPE(shippingAddress)
    Q_PROPERTY(QString fullName MEMBER fullName)
    Q_PROPERTY(QString province MEMBER province)
    Q_PROPERTY(QString city MEMBER city)
    Q_PROPERTY(QString postalCode MEMBER postalCode)
    Q_PROPERTY(QString phone MEMBER phone)

public:
    // `info` of a "/checkoutUserData" answer; the province is named from the page's states.
    [[nodiscard]] static ShippingAddress read(const Json &info, const Json &states);

    bool operator==(const ShippingAddress &) const = default;

    QString fullName;
    // "_" when the shop's state is none of its states.
    QString province;
    QString city;
    QString postalCode;
    // "_" when the shop has none.
    QString phone;
};

// The checkout controller's field entries, in form order.
[[nodiscard]] std::vector<FormField> readFormFields(const Json &fields);
// The methods of a "/checkoutUserData" answer, in the shop's order.
[[nodiscard]] std::vector<ShippingMethod> readShippingMethods(const Json &options);
// The gateways of a "/checkoutPage" answer, in the shop's order; `wallet` is its balance.
[[nodiscard]] std::vector<Gateway> readGateways(const Json &gateways, const QString &wallet);
