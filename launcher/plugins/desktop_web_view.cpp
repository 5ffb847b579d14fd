/*
 * Decides once, when constructed, whether a web view can run: the QtWebView module folder must
 * exist and the webview plug-in folder must hold a file.
 */
#include "desktop_web_view.h"

#include <QDir>
#include <QLibraryInfo>

DesktopWebView::DesktopWebView()
{
    const QString plugins = QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/webview");
    const QString module = QLibraryInfo::path(QLibraryInfo::QmlImportsPath) + QStringLiteral("/QtWebView");
    m_available = QDir(module).exists() && !QDir(plugins).entryList(QDir::Files).isEmpty();
}
