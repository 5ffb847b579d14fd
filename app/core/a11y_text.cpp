#include "core/a11y_text.h"

#include "core/config.h"

namespace {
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

QString A11yText::picture(int n) const { return pick("تصویر ", "Picture ") + QString::number(n); }
QString A11yText::slide(int n) const { return pick("اسلاید ", "Slide ") + QString::number(n); }
QString A11yText::banner(int n) const { return pick("بنر ", "Banner ") + QString::number(n); }
QString A11yText::stars(int n) const { return QString::number(n) + pick(" ستاره", " star"); }
