#pragma once

#include "core/json.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The texts the checkout screens show, from the "words" of a "/checkoutPage" answer. A word
// the shop leaves out (or sends as null) keeps the screen's own text.
class CheckoutWords
{
    Q_GADGET
    QML_VALUE_TYPE(checkoutWords)
    Q_PROPERTY(QString choosePayment MEMBER choosePayment)
    Q_PROPERTY(QString province MEMBER province)
    Q_PROPERTY(QString city MEMBER city)
    Q_PROPERTY(QString postalCode MEMBER postalCode)
    Q_PROPERTY(QString editInfo MEMBER editInfo)
    Q_PROPERTY(QString haveCoupon MEMBER haveCoupon)
    Q_PROPERTY(QString coupon MEMBER coupon)
    Q_PROPERTY(QString applyCoupon MEMBER applyCoupon)
    Q_PROPERTY(QString yourBill MEMBER yourBill)
    Q_PROPERTY(QString productsTotal MEMBER productsTotal)
    Q_PROPERTY(QString shippingCost MEMBER shippingCost)
    Q_PROPERTY(QString payWithWallet MEMBER payWithWallet)
    Q_PROPERTY(QString completeInfo MEMBER completeInfo)
    Q_PROPERTY(QString saveInfo MEMBER saveInfo)

public:
    [[nodiscard]] static CheckoutWords read(const Json &words);
    // One word by the shop's key, or `fallback`.
    [[nodiscard]] static QString word(const Json &words, std::string_view key, const QString &fallback = {});

    bool operator==(const CheckoutWords &) const = default;

    QString choosePayment;
    QString province;
    QString city;
    QString postalCode;
    QString editInfo;
    QString haveCoupon;
    QString coupon;
    QString applyCoupon;
    QString yourBill;
    QString productsTotal;
    QString shippingCost;
    QString payWithWallet;
    QString completeInfo;
    QString saveInfo;
};
