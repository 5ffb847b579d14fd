#pragma once

#include "core/json.h"

// One entry of the shop's start-up maps changed, as a start-up answer carrying it would; the
// home controller announces the change like any other.
void putWord(const std::string &key, Json value);
void putSetting(const std::string &key, Json value);
void putApp(const std::string &key, Json value);
void putMedia(const std::string &key, Json value);
