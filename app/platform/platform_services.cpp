/*
 * Static forwards from QML to the installed platform services, plus a clipboard write done through
 * Qt directly. Each call looks its service up anew, so it aborts if that service was never
 * installed.
 */
#include "platform/platform_services.h"

#include "platform/platform.h"

#include <QClipboard>
#include <QGuiApplication>

bool PlatformServices::canOpen(const QUrl &url)
{
    return Platform::urlLauncher().canOpen(url);
}

// Asks canOpen first, so the launcher opens only addresses it accepts; the flag picks
// external-application mode, otherwise browser.
bool PlatformServices::openUrl(const QUrl &url, bool externalApplication)
{
    auto &launcher = Platform::urlLauncher();
    if (!launcher.canOpen(url)) {
        return false;
    }
    return launcher.open(url, externalApplication ? UrlLauncher::Mode::ExternalApplication : UrlLauncher::Mode::Browser);
}

void PlatformServices::share(const QString &text)
{
    Platform::shareSheet().share(text);
}

bool PlatformServices::webViewAvailable()
{
    return Platform::webView().available();
}

QString PlatformServices::packageVersion()
{
    return Platform::packageInfo().version();
}

void PlatformServices::copyToClipboard(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

void PlatformServices::quit()
{
    Platform::systemChrome().quit();
}
