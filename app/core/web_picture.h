#pragma once

#include <QString>

// A picture address from the server that the views may load: http(s) only. The image loader
// reads file: and qrc: itself, past the web-only network manager, so anything else would let
// the server show the shopper's own files or the app's resources.
[[nodiscard]] QString webPicture(const QString &address);
