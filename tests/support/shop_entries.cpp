#include "shop_entries.h"

#include "controllers/home_controller.h"
#include "core/locator.h"

namespace {
template<class Get, class Set>
void put(Get get, Set set, const std::string &key, Json value)
{
    auto *home = Locator::get<HomeController>();
    Json map = (home->*get)();
    if (!map.is_object()) {
        map = Json::object();
    }
    map[key] = std::move(value);
    (home->*set)(std::move(map));
}
} // namespace

void putWord(const std::string &key, Json value) { put(&HomeController::words, &HomeController::setWords, key, std::move(value)); }
void putSetting(const std::string &key, Json value) { put(&HomeController::settings, &HomeController::setSettings, key, std::move(value)); }
void putApp(const std::string &key, Json value) { put(&HomeController::app, &HomeController::setApp, key, std::move(value)); }
void putMedia(const std::string &key, Json value) { put(&HomeController::media, &HomeController::setMedia, key, std::move(value)); }
