#pragma once

#include "core/json.h"
#include "screens/blog/post_summary.h"
#include "screens/fronts/front_section_rows.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class HomeController;
class ShopStart;

// The front page: the sections the server lists in `sort`, each with the data it draws.
// It sends no request; everything comes from the start-up data. When a newer start-up answer
// is spread (the shop's own after the stored one), only the sections that changed are rebuilt.
class FrontScreenModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(HomeController *home READ home WRITE setHome NOTIFY homeChanged REQUIRED)
    Q_PROPERTY(ShopStart *shopStart READ shopStart WRITE setShopStart NOTIFY shopStartChanged REQUIRED)
    Q_PROPERTY(FrontSectionRows *rows READ rows CONSTANT)
    Q_PROPERTY(double sliderHeight READ sliderHeight NOTIFY sliderHeightChanged)

public:
    explicit FrontScreenModel(QObject *parent = nullptr);

    [[nodiscard]] HomeController *home() const { return m_home; }
    void setHome(HomeController *home);

    [[nodiscard]] ShopStart *shopStart() const { return m_shopStart; }
    void setShopStart(ShopStart *shopStart);

    // Each entry: {kind, key, data}; kind is one of the names of sectionKindName().
    [[nodiscard]] QVariantList sections() const;
    [[nodiscard]] FrontSectionRows *rows() { return &m_rows; }
    // `heightSlider` as a number; 0 when the server sent none (the view then picks one).
    [[nodiscard]] double sliderHeight() const { return m_sliderHeight; }

Q_SIGNALS:
    void homeChanged();
    void shopStartChanged();
    void sliderHeightChanged();

private:
    void build();

    // The latest posts section's cards, read again only when the home's list changed. Declared
    // first so that it outlives the sections that show it.
    RowsOf<PostSummary> m_lastPosts;
    Json m_lastPostsRead;
    FrontSectionRows m_rows;
    double m_sliderHeight = 0;
    // What every section reads besides its own data.
    Json m_shared;
    ShopStart *m_shopStart = nullptr;
    HomeController *m_home = nullptr;
};
