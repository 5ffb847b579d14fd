/*
 * Changes one key of one of the home controller's JSON maps. It reads the whole map through the
 * matching getter, sets the key, and passes the whole map back through the setter.
 */
#include "shop_entries.h"

#include "controllers/home_controller.h"

namespace {
template<class Get, class Set>
void put(HomeController *home, Get get, Set set, const std::string &key, Json value)
{
    Json map = (home->*get)();
    // Anything but an object, an array for instance, is replaced, so the result keeps only the new
    // key.
    if (!map.is_object()) {
        map = Json::object();
    }
    map[key] = std::move(value);
    (home->*set)(std::move(map));
}
} // namespace

void putWord(HomeController &home, const std::string &key, Json value)
{
    put(&home, &HomeController::words, &HomeController::setWords, key, std::move(value));
}
void putSetting(HomeController &home, const std::string &key, Json value)
{
    put(&home, &HomeController::settings, &HomeController::setSettings, key, std::move(value));
}
void putApp(HomeController &home, const std::string &key, Json value)
{
    put(&home, &HomeController::app, &HomeController::setApp, key, std::move(value));
}
void putMedia(HomeController &home, const std::string &key, Json value)
{
    put(&home, &HomeController::media, &HomeController::setMedia, key, std::move(value));
}
