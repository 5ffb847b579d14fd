#include "platform/url_policy.h"

#include <QSet>

bool isOpenableOutside(const QUrl &url)
{
    static const QSet<QString> allowed = {
        QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("tel"),    QStringLiteral("mailto"),
        QStringLiteral("sms"),  QStringLiteral("market"), QStringLiteral("itms-apps"), QStringLiteral("bazaar"),
        QStringLiteral("myket"),
    };
    if (!url.isValid() || !allowed.contains(url.scheme().toLower())) {
        return false;
    }
    const bool web = url.scheme().startsWith(QLatin1String("http"), Qt::CaseInsensitive);
    return !web || !url.host().isEmpty();
}
