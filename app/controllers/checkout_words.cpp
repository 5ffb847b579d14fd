/*
 * Reads the checkout texts out of the words map of a page answer into one value that QML can bind
 * to. word() looks up a single key, and read() fills every field through it.
 */
#include "controllers/checkout_words.h"

QString CheckoutWords::word(const Json &words, std::string_view key, const QString &fallback)
{
    const Json &w = json::at(words, key);
    // Only a missing or null word takes the fallback; an empty text is kept as sent.
    return w.is_null() ? fallback : json::text(w);
}

CheckoutWords CheckoutWords::read(const Json &words)
{
    const auto w = [&words](std::string_view key, const QString &fallback = {}) { return word(words, key, fallback); };
    CheckoutWords out;
    // Five words carry built-in texts; the rest fall back to an empty string.
    out.choosePayment = w("choose_payment", QStringLiteral("انتخاب شیوه پرداخت  "));
    out.province = w("province");
    out.city = w("city");
    out.postalCode = w("postal_code");
    out.editInfo = w("edit_info");
    out.haveCoupon = w("have_coupon");
    out.coupon = w("coupon", QStringLiteral("کد تخفیف"));
    out.applyCoupon = w("apply_coupon");
    out.yourBill = w("your_bill", QStringLiteral("صورتحساب شما"));
    out.productsTotal = w("products_total", QStringLiteral("قیمت کل محصولات"));
    out.shippingCost = w("shipping_cost", QStringLiteral(" هزینه ارسال محصولات "));
    out.payWithWallet = w("pay_with_wallet", QStringLiteral("پرداخت با کیف پول"));
    out.completeInfo = w("complete_info");
    out.saveInfo = w("save_info");
    return out;
}
