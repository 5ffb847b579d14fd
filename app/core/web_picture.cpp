/*
 * Returns the trimmed address when it parses strictly with a host and an http or https scheme,
 * else empty text.
 */
#include "core/web_picture.h"

#include <QUrl>

QString webPicture(const QString &address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    const bool web = url.isValid() && !url.host().isEmpty()
        && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
    return web ? address.trimmed() : QString();
}
