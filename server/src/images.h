#pragma once
// Pictures the shop draws itself (SVG in the shop's colours) and uploaded profile pictures.

#include "db.h"

#include <optional>
#include <string>

namespace shop {

struct Image {
    std::string contentType;
    std::string body;
};

// The picture at "/img/" + path, or nullopt when there is none. The path never reaches the file system.
[[nodiscard]] std::optional<Image> render_image(Connection &db, const std::string &path);

} // namespace shop
