#pragma once
// Uploaded pictures are decoded and encoded afresh: what is stored and served is pixels this shop
// wrote, never the uploader's bytes (trailing payloads, metadata, malformed chunks are all dropped).

#include <optional>
#include <string>
#include <string_view>

namespace shop {

struct Picture {
    std::string mime; // image/png or image/jpeg
    std::string data;
};

// A PNG or JPEG made afresh from the upload's pixels, at most maxSide pixels on its longer side;
// nullopt when the upload is not a whole picture in one of those formats.
[[nodiscard]] std::optional<Picture> reencode_picture(std::string_view upload, int maxSide = 512);

} // namespace shop
