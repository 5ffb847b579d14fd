/*
 * Holds the chat account for the QML chat screen and builds the chat page address from the
 * configured chat URL; start() sends the page to the browser and leaves the screen when there is
 * no web view.
 */
#include "screens/goftino/goftino_model.h"

#include "core/config.h"
#include "core/navigator.h"
#include "platform/platform_services.h"

void GoftinoModel::setAccount(const QString &account)
{
    // Emits only on a real change; url shares this signal, so both refresh together.
    if (m_account != account) {
        m_account = account;
        Q_EMIT accountChanged();
    }
}

bool GoftinoModel::webView() const
{
    return PlatformServices::webViewAvailable();
}

void GoftinoModel::start()
{
    if (!webView()) {
        PlatformServices::openUrl(url());
        Navigator::instance()->back();
    }
}

QUrl GoftinoModel::chatPage(const QString &account)
{
    const QUrl service(Config::chatUrl());
    // Path, query and fragment are dropped and a trailing slash is stripped, so appending "/c/"
    // never doubles the slash.
    const QString origin = service.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment)
                               .toString(QUrl::StripTrailingSlash);
    // Percent-encoding keeps a slash or space in the account inside the last path segment.
    return QUrl(origin + QStringLiteral("/c/") + QString::fromLatin1(QUrl::toPercentEncoding(account)));
}
