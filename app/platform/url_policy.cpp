#include "platform/url_policy.h"

#include <QSet>

bool isOpenableOutside(const QUrl &url)
{
    // An allow-list: a scheme not named here is refused, whatever it would open.
    static const QSet<QString> allowed = {
        // web, telephone, mail, text messages
        QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("tel"), QStringLiteral("mailto"),
        QStringLiteral("sms"),
        // app stores
        QStringLiteral("market"), QStringLiteral("itms-apps"), QStringLiteral("bazaar"), QStringLiteral("myket"),
        // messaging apps
        QStringLiteral("tg"), QStringLiteral("whatsapp"), QStringLiteral("instagram"), QStringLiteral("eitaa"),
        QStringLiteral("bale"), QStringLiteral("rubika"), QStringLiteral("soroush"), QStringLiteral("igap"),
        QStringLiteral("viber"), QStringLiteral("skype"), QStringLiteral("fb-messenger"), QStringLiteral("linkedin"),
        QStringLiteral("twitter"),
    };
    if (!url.isValid() || !allowed.contains(url.scheme().toLower())) {
        return false;
    }
    const bool web = url.scheme().startsWith(QLatin1String("http"), Qt::CaseInsensitive);
    return !web || !url.host().isEmpty();
}
