/*
 * Fills a strip's head and its product model from either a shop list or the app's own title. Both
 * go through the one show() path, which tidies the category and announces the head before the
 * products change.
 */
#include "models/card_strip.h"

#include "models/product_card_info.h"

CardStrip::CardStrip(QObject *parent)
    : QObject(parent)
    , m_products(this)
{
}

void CardStrip::read(const Json &list)
{
    Head head;
    head.title = cardText(list, "title");
    head.subtitle = cardText(list, "subtitle");
    head.categoryId = cardText(list, "cat_id");
    head.picture = json::text(list, "img");
    head.color = json::text(list, "color");
    show(std::move(head), json::at(list, "products"));
}

void CardStrip::reset(const QString &title, const QString &categoryId, const Json &products)
{
    // A fresh Head, so a subtitle, picture or colour left from an earlier read is cleared.
    Head head;
    head.title = title;
    head.categoryId = categoryId;
    show(std::move(head), products);
}

void CardStrip::show(Head head, const Json &products)
{
    // "0" is the shop's "no category"; a real one is opened as the shop wrote it.
    const QString trimmed = head.categoryId.trimmed();
    if (trimmed.isEmpty() || trimmed == QLatin1String("0")) {
        head.categoryId.clear();
    }
    m_head = std::move(head);
    Q_EMIT headChanged();
    m_products.replace(products);
}
