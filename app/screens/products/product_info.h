#pragma once

#include "core/json.h"
#include "models/value_rows.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// A product's facts as its page shows them, read once from the product details answer.
// Missing or malformed fields read as empty text, false or nothing, as the page showed them.
class ProductInfo
{
    Q_GADGET
    QML_VALUE_TYPE(productInfo)
    Q_PROPERTY(QString title MEMBER title)
    // The main picture first, then the gallery; entries without an address are left out.
    Q_PROPERTY(QStringList slides MEMBER slides)
    Q_PROPERTY(QString rate MEMBER rate)
    Q_PROPERTY(QString reviewsCount MEMBER reviewsCount)
    Q_PROPERTY(QString numberComment MEMBER numberComment)
    Q_PROPERTY(bool showVendor MEMBER showVendor)
    Q_PROPERTY(QString vendorName MEMBER vendorName)
    Q_PROPERTY(QString guarantee MEMBER guarantee)
    Q_PROPERTY(bool showQuantity MEMBER showQuantity)
    Q_PROPERTY(bool showStock MEMBER showStock)
    Q_PROPERTY(QString stockText MEMBER stockText)
    // Feature rows other than the weight: without them the features section stays hidden.
    Q_PROPERTY(bool hasFeatures MEMBER hasFeatures)
    Q_PROPERTY(bool hasRelated MEMBER hasRelated)
    // The description as styled rich text.
    Q_PROPERTY(QString content MEMBER content)
    Q_PROPERTY(bool hasOffer MEMBER hasOffer)
    Q_PROPERTY(int offerSeconds MEMBER offerSeconds)

public:
    [[nodiscard]] static ProductInfo read(const Json &product);

    QString id;
    QString title;
    QStringList slides;
    QString rate;
    QString reviewsCount;
    QString numberComment;
    bool showVendor = false;
    QString vendorName;
    QString guarantee;
    bool showQuantity = false;
    bool showStock = false;
    QString stockText;
    bool hasFeatures = false;
    bool hasRelated = false;
    QString content;
    bool hasOffer = false;
    int offerSeconds = 0;
};

// The price column of the bottom bar, from the product or from the chosen variation.
class ProductPrice
{
    Q_GADGET
    QML_VALUE_TYPE(productPrice)
    Q_PROPERTY(QString sell MEMBER sell)
    // A price text such as "Call us" is shown without the currency.
    Q_PROPERTY(bool sellNumeric MEMBER sellNumeric)
    Q_PROPERTY(QString dis MEMBER dis)
    Q_PROPERTY(QString discount MEMBER discount)
    Q_PROPERTY(bool showDiscount MEMBER showDiscount)

public:
    [[nodiscard]] static ProductPrice read(const Json &source);

    QString sell;
    bool sellNumeric = false;
    QString dis;
    QString discount;
    bool showDiscount = false;
};

// A category link above the title. (`id` is not a name a QML property may take.)
struct CategoryChip
{
    QString categoryId;
    QString name;
    static auto fields() { return std::tuple{field("categoryId", &CategoryChip::categoryId), field("name", &CategoryChip::name)}; }
};

// A row of the features section.
struct FeatureRow
{
    QString label;
    QString value;
    static auto fields() { return std::tuple{field("label", &FeatureRow::label), field("value", &FeatureRow::value)}; }
};

// One of the latest reviews in the product page's strip.
struct ReviewSnippet
{
    QString name;
    QString content;
    QString date;
    QString rate;
    static auto fields()
    {
        return std::tuple{field("name", &ReviewSnippet::name), field("content", &ReviewSnippet::content),
                          field("date", &ReviewSnippet::date), field("rate", &ReviewSnippet::rate)};
    }
};

[[nodiscard]] std::vector<CategoryChip> readCategoryChips(const Json &product);
// The weight row first, when there is one, then the others in the server's order.
[[nodiscard]] std::vector<FeatureRow> readFeatureRows(const Json &product);
[[nodiscard]] std::vector<ReviewSnippet> readReviewSnippets(const Json &product);
