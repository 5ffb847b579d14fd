#include "screens/fronts/front_screen_model.h"

#include "controllers/home_controller.h"
#include "core/locator.h"
#include "screens/fronts/front_sections.h"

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

QVariant mapOrEmpty(const Json &j)
{
    return j.is_object() ? json::toVariant(j) : QVariant(QVariantMap());
}

} // namespace

FrontScreenModel::FrontScreenModel(QObject *parent)
    : QObject(parent)
{
    const auto *home = Locator::get<HomeController>();
    bool ok = false;
    const double height = home->heightSlider().toDouble(&ok);
    m_sliderHeight = ok && height > 0 ? height : 0;

    for (const FrontSection &s : frontSections(home->sort(), home->restData())) {
        const Json &own = json::at(home->restData(), s.key.toStdString());
        QVariant data;
        switch (s.kind) {
        case FrontSection::Slider:
            data = json::toVariant(home->slides());
            break;
        case FrontSection::ScrollMenu:
            data = json::toVariant(home->scrollsMenu());
            break;
        case FrontSection::Cats:
            data = json::toVariant(home->cats());
            break;
        case FrontSection::AmazingOffers:
        case FrontSection::CustomList1:
        case FrontSection::CustomList2:
            data = mapOrEmpty(own);
            break;
        case FrontSection::Banner:
            data = banners(own);
            break;
        case FrontSection::LastPosts:
            data = json::toVariant(home->lastPosts());
            break;
        }
        m_sections.append(QVariantMap{{QStringLiteral("kind"), sectionKindName(s.kind)},
                                      {QStringLiteral("key"), s.key},
                                      {QStringLiteral("data"), data}});
    }
}
