/*
 * Builds the web checkout address from the server base, a digest of the key and secret, and the
 * stored user token. It also opens payment addresses in the browser after a scheme and host check.
 */
#include "screens/checkout/checkout_links.h"

#include "core/config.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "platform/url_launcher.h"

#include <QCryptographicHash>

QUrl webCheckoutLink(const QString &base, const QString &apiKey, const QString &secret,
                     const std::optional<QString> &userCode)
{
    const QByteArray digest = QCryptographicHash::hash((apiKey + secret).toUtf8(), QCryptographicHash::Md5).toHex();
    // With no stored token, the literal text "null" goes after "?tok=".
    return QUrl(base + QLatin1Char('/') + QString::fromLatin1(digest) + QStringLiteral("?tok=")
                + userCode.value_or(QStringLiteral("null")));
}

QUrl webCheckoutLink()
{
    return webCheckoutLink(Config::serverBase(), Config::apiKey(), Config::checkoutSecret(),
                           Platform::preferences().value(QStringLiteral("user_code")));
}

bool openPaymentAddress(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    // The scheme is lowered first, so "HTTPS" passes; an invalid URL, one without a host, or one
    // with another scheme never reaches the launcher.
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        return false;
    }
    return Platform::urlLauncher().open(url, UrlLauncher::Mode::Browser);
}
