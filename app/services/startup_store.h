#pragma once

#include "core/json.h"

#include <QString>
#include <optional>

// The last good answers the app started from, kept on disk so that the next start shows the
// shop at once, and offline. One file per kind in the app's data folder, mode 0600, holding the
// format, the shop it came from and the data. A file that cannot be read, of another format or
// of another shop is ignored (and the next good answer replaces it): it is never trusted.
class StartupStore
{
public:
    enum Kind { Startup, Categories };

    static constexpr int kFormat = 1;
    // A file this large is not one the app wrote.
    static constexpr qint64 kMaxBytes = 16 * 1024 * 1024;

    // The app's data folder unless set (tests and benches keep their own).
    [[nodiscard]] static QString folder();
    static void setFolder(const QString &dir);
    [[nodiscard]] static QString filePath(Kind kind);

    // The shop the answers belong to: the address the request client talks to.
    [[nodiscard]] static QString shop();

    [[nodiscard]] static std::optional<Json> load(Kind kind);
    // Written whole or not at all; false when it could not be.
    static bool save(Kind kind, const Json &data);

    // What of a start-up answer may be kept: no signed-in user, no cart count, no key that
    // carries a token. Everything else is the shop's own and the same for every shopper.
    [[nodiscard]] static Json shareable(Json data);
};
