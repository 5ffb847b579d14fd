#pragma once

#include "core/json.h"

class HomeController;

// One entry of the shop's start-up maps changed, as a start-up answer carrying it would; the
// home controller announces the change like any other.
void putWord(HomeController &home, const std::string &key, Json value);
void putSetting(HomeController &home, const std::string &key, Json value);
void putApp(HomeController &home, const std::string &key, Json value);
void putMedia(HomeController &home, const std::string &key, Json value);
