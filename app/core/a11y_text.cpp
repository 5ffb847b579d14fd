/*
 * Supplies the fixed screen-reader labels in Persian or English, choosing the language from
 * Config::isFa on every call. All the properties share languageChanged, which is forwarded from
 * Config::isFaChanged, so QML reads every label again when the language switches. The methods
 * ending in Of prefer the shop's word from its words table and add the product name after it.
 */
#include "core/a11y_text.h"

#include "core/config.h"
#include "core/helpers.h"

#include <QTextDocumentFragment>

namespace {
// The language is read on every call and nothing is cached, so a switch shows at the next read.
QString pick(const char *fa, const char *en)
{
    return Config::isFa() ? QString::fromUtf8(fa) : QString::fromUtf8(en);
}
} // namespace

A11yText::A11yText(QObject *parent) : QObject(parent)
{
    connect(Config::instance(), &Config::isFaChanged, this, &A11yText::languageChanged);
}

QString A11yText::menu() { return pick("منو", "Menu"); }
QString A11yText::back() { return pick("بازگشت", "Back"); }
QString A11yText::close() { return pick("بستن", "Close"); }
QString A11yText::sort() { return pick("مرتب‌سازی", "Sort"); }
QString A11yText::chat() { return pick("گفتگو با ما", "Chat with us"); }
QString A11yText::oneMore() { return pick("یکی بیشتر", "One more"); }
QString A11yText::oneLess() { return pick("یکی کمتر", "One less"); }
QString A11yText::removeFromCart() { return pick("حذف از سبد", "Remove from cart"); }
QString A11yText::quantity() { return pick("تعداد", "Quantity"); }
QString A11yText::password() { return pick("رمز عبور", "Password"); }
QString A11yText::showPassword() { return pick("نمایش رمز عبور", "Show the password"); }
QString A11yText::hidePassword() { return pick("پنهان کردن رمز عبور", "Hide the password"); }

QString A11yText::picture(int n) const { return pick("تصویر ", "Picture ") + QString::number(n); }
QString A11yText::slide(int n) const { return pick("اسلاید ", "Slide ") + QString::number(n); }
QString A11yText::banner(int n) const { return pick("بنر ", "Banner ") + QString::number(n); }
// The number comes first here: stars(4) reads "4 star" in English.
QString A11yText::stars(int n) const { return QString::number(n) + pick(" ستاره", " star"); }

namespace {
// An action and the product it acts on: the shop's word for the action where it has one.
QString about(const QString &shopWord, const QString &builtIn, const QString &product)
{
    // With no shop word and the product "Tea", English gives "One more, Tea"; Persian uses the
    // Persian comma instead.
    return (shopWord.isEmpty() ? builtIn : shopWord) + (Config::isFa() ? QStringLiteral("، ") : QStringLiteral(", ")) + product;
}
} // namespace

QString A11yText::oneMoreOf(const QString &product) const
{
    // An empty word, as when the shop sent none, falls back to the built-in label.
    return about(word(QStringLiteral("increase_quantity")), oneMore(), product);
}
QString A11yText::oneLessOf(const QString &product) const
{
    return about(word(QStringLiteral("decrease_quantity")), oneLess(), product);
}
QString A11yText::removeFromCartOf(const QString &product) const
{
    return about(word(QStringLiteral("delete_from_cart")), removeFromCart(), product);
}
QString A11yText::quantityOf(const QString &product) const
{
    // An empty shop word is passed, so the built-in label is always used.
    return about({}, quantity(), product);
}

QString A11yText::plainText(const QString &html)
{
    // Entities such as &nbsp; come back as their characters; runs of space read as one.
    return QTextDocumentFragment::fromHtml(html).toPlainText().simplified();
}
