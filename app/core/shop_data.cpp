#include "core/shop_data.h"

namespace {
Json objectOrEmpty(Json j)
{
    return j.is_object() ? std::move(j) : Json::object();
}
} // namespace

ShopData &ShopData::instance()
{
    // Never destroyed: the controllers that clear it are themselves destroyed at exit, after
    // function-local statics made later than theirs.
    static auto *data = new ShopData;
    return *data;
}

void ShopData::setWords(Json words)
{
    m_words = objectOrEmpty(std::move(words));
}

void ShopData::setColors(Json colors)
{
    m_colors = objectOrEmpty(std::move(colors));
}

void ShopData::setSettings(Json settings)
{
    m_settings = objectOrEmpty(std::move(settings));
}

QString ShopData::word(const QString &key) const
{
    return json::text(json::at(m_words, key.toStdString()));
}

void ShopData::clear()
{
    *this = ShopData();
}
