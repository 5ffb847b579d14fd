#pragma once

#include "core/json.h"

#include <QString>

// The parts of the shop's start-up data that the core helpers and the cards read: the words
// table, the colours (currency is a word) and the settings. HomeController fills it, so the
// helpers below the controllers never reach up for one.
class ShopData
{
public:
    static ShopData &instance();

    [[nodiscard]] const Json &words() const { return m_words; }
    [[nodiscard]] const Json &colors() const { return m_colors; }
    [[nodiscard]] const Json &settings() const { return m_settings; }
    void setWords(Json words);
    void setColors(Json colors);
    void setSettings(Json settings);

    // The text of a word key; the empty text when the server did not send it.
    [[nodiscard]] QString word(const QString &key) const;

    void clear();

private:
    ShopData() = default;
    Json m_words = Json::object();
    Json m_colors = Json::object();
    Json m_settings = Json::object();
};
