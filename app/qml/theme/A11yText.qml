pragma Singleton
import QtQuick
import Orvanta

// Screen-reader names for icon-only controls the shop's words table has no word for, in the
// app's two languages. Every such name lives here.
QtObject {
    readonly property string menu: Config.is_fa ? "منو" : "Menu"
    readonly property string back: Config.is_fa ? "بازگشت" : "Back"
    readonly property string close: Config.is_fa ? "بستن" : "Close"
    readonly property string sort: Config.is_fa ? "مرتب‌سازی" : "Sort"
    readonly property string chat: Config.is_fa ? "گفتگو با ما" : "Chat with us"
    readonly property string oneMore: Config.is_fa ? "یکی بیشتر" : "One more"
    readonly property string oneLess: Config.is_fa ? "یکی کمتر" : "One less"
    readonly property string removeFromCart: Config.is_fa ? "حذف از سبد" : "Remove from cart"
    readonly property string quantity: Config.is_fa ? "تعداد" : "Quantity"

    // Numbered items: the n-th picture, slide or banner, a rating of n stars.
    function picture(n: int): string { return (Config.is_fa ? "تصویر " : "Picture ") + n }
    function slide(n: int): string { return (Config.is_fa ? "اسلاید " : "Slide ") + n }
    function banner(n: int): string { return (Config.is_fa ? "بنر " : "Banner ") + n }
    function stars(n: int): string { return n + (Config.is_fa ? " ستاره" : " star") }
}
