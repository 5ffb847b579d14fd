#pragma once

#include <QString>
#include <QUrl>
#include <optional>

// The shop's web checkout: base + "/" + md5(key + secret) in lowercase hex + "?tok=" + the
// user token, or "null" when none is stored. The address carries the token: it is opened, never
// logged.
[[nodiscard]] QUrl webCheckoutLink(const QString &base, const QString &apiKey, const QString &secret,
                                   const std::optional<QString> &userCode);
// The link for this build and the stored token.
[[nodiscard]] QUrl webCheckoutLink();

// Payment and checkout addresses open in the browser over http(s) only; false when refused.
bool openPaymentAddress(const QUrl &url);
