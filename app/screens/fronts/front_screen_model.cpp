#include "screens/fronts/front_screen_model.h"

#include "controllers/home_controller.h"
#include "models/card_strip.h"
#include "screens/fronts/front_sections.h"
#include "screens/splash/shop_start.h"
#include "screens/common/dependency.h"

namespace {

// A banner section: one or two pictures, each with its own link target under numbered keys.
QVariantList banners(const Json &data)
{
    QVariantList out;
    if (!data.is_array()) {
        return out;
    }
    for (std::size_t i = 0; i < data.size() && i < 2; ++i) {
        const std::string n = std::to_string(i);
        const Json &entry = data[i];
        out.append(QVariantMap{{QStringLiteral("img"), json::text(entry, "img_" + n)},
                               {QStringLiteral("type"), json::text(entry, "type_" + n)},
                               {QStringLiteral("value"), json::toVariant(json::at(entry, "value_" + n))}});
    }
    return out;
}

// A product list's head and cards, read once. QML may still read them until the row's
// delegate has gone, so they go on the next turn of the event loop.
std::shared_ptr<CardStrip> readStrip(const Json &list, QObject *parent)
{
    std::shared_ptr<CardStrip> strip(new CardStrip(parent), [](CardStrip *s) { s->deleteLater(); });
    strip->read(list);
    return strip;
}

} // namespace

FrontScreenModel::FrontScreenModel(QObject *parent)
    : QObject(parent)
    , m_rows(this)
{
}

void FrontScreenModel::setHome(HomeController *home)
{
    if (replaceDependency(m_home, home)) {
        build();
        Q_EMIT homeChanged();
    }
}

void FrontScreenModel::setShopStart(ShopStart *shopStart)
{
    // A whole answer spread (the shop's own after the stored one): the sections follow.
    const auto wire = [this, shopStart] {
        connect(shopStart, &ShopStart::spread, this, &FrontScreenModel::build);
    };
    if (!rewire(this, m_shopStart, shopStart, wire)) {
        return;
    }
    Q_EMIT shopStartChanged();
}

QVariantList FrontScreenModel::sections() const
{
    QVariantList out;
    for (const FrontSectionRows::Row &row : m_rows.rows()) {
        out.append(QVariantMap{{QStringLiteral("kind"), row.kind},
                               {QStringLiteral("key"), row.key},
                               {QStringLiteral("data"), row.data}});
    }
    return out;
}

void FrontScreenModel::build()
{
    const HomeController *home = m_home;
    if (!home) {
        return;
    }
    bool ok = false;
    const double parsed = home->heightSlider().toDouble(&ok);
    const double height = ok && parsed > 0 ? parsed : 0;
    if (m_sliderHeight != height) {
        m_sliderHeight = height;
        Q_EMIT sliderHeightChanged();
    }

    if (home->lastPosts() != m_lastPostsRead) {
        m_lastPostsRead = home->lastPosts();
        m_lastPosts.reset(readPostSummaries(m_lastPostsRead));
    }

    QVector<FrontSectionRows::Row> rows;
    for (const FrontSection &s : frontSections(home->sort(), home->restData())) {
        const Json &own = json::at(home->restData(), s.key.toStdString());
        Json source;
        QVariant data;
        std::shared_ptr<QObject> owned;
        switch (s.kind) {
        case FrontSection::Slider:
            // The slider is built at its height: a new height is a new slider.
            source = Json::array({home->slides(), home->heightSlider().toStdString()});
            data = json::toVariant(home->slides());
            break;
        case FrontSection::ScrollMenu:
            source = home->scrollsMenu();
            data = json::toVariant(home->scrollsMenu());
            break;
        case FrontSection::Cats:
            source = home->cats();
            data = json::toVariant(home->cats());
            break;
        case FrontSection::AmazingOffers:
        case FrontSection::CustomList1:
        case FrontSection::CustomList2: {
            source = own;
            auto strip = readStrip(own, this);
            data = QVariant::fromValue(strip.get());
            owned = std::move(strip);
            break;
        }
        case FrontSection::Banner:
            source = own;
            data = banners(own);
            break;
        case FrontSection::LastPosts:
            source = home->lastPosts();
            data = QVariant::fromValue(static_cast<ValueRows *>(&m_lastPosts));
            break;
        }
        rows.append({sectionKindName(s.kind), s.key, data, std::move(source), std::move(owned)});
    }

    // What the cards of every section read: a change there rebuilds them all. The app's version
    // and update texts are not among them.
    Json shared = Json::array({home->words(), home->colors(), home->settings(), json::at(home->app(), "add_cart_quick"),
                               home->isSvg(), home->showAddToCart()});
    if (shared == m_shared) {
        m_rows.update(std::move(rows));
    } else {
        m_shared = std::move(shared);
        m_rows.reset(std::move(rows));
    }
}
