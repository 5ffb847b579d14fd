/*
 * Lists the desktop platform plug-ins and records keys as registrars are handed out. Each entry
 * pairs a key with a callback that ignores its registrar and installs one desktop implementation
 * into Platform. The shared_preferences callback first moves the data folder and keychain entry
 * that earlier builds left into this brand's places, then opens the preferences.
 */
#include "plugin_registry.h"

#include "plugins/desktop_file_picker.h"
#include "plugins/desktop_package_info.h"
#include "plugins/desktop_preferences.h"
#include "plugins/earlier_data.h"
#include "plugins/desktop_share_sheet.h"
#include "plugins/desktop_sms_autofill.h"
#include "plugins/desktop_system_chrome.h"
#include "plugins/desktop_url_launcher.h"
#include "plugins/desktop_web_view.h"
#include "plugins/system_reachability.h"

#include "platform/platform.h"

#include <QStandardPaths>

PluginRegistry::Registrar PluginRegistry::registrarFor(const QString &key)
{
    // Every call appends, so a key asked for twice is listed twice; registered() reports this
    // order.
    m_keys << key;
    return {key};
}

std::vector<PluginEntry> desktopPlugins()
{
    // Device information, push messaging, application folders, SQLite, video playback and
    // the screen wake lock have no caller in the app and are left out.
    return {
        {QStringLiteral("file_picker"), [](auto) { Platform::install(std::make_unique<DesktopFilePicker>()); }},
        {QStringLiteral("package_info"), [](auto) { Platform::install(std::make_unique<DesktopPackageInfo>()); }},
        {QStringLiteral("share"), [](auto) { Platform::install(std::make_unique<DesktopShareSheet>()); }},
        {QStringLiteral("shared_preferences"),
         [](auto) {
             const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
             const EarlierPlaces earlier = earlierPlaces();
             // Must run before open(), which creates `dir`; once that folder exists the earlier
             // one is never moved.
             takeOverEarlierFolder(earlier.dataDir, dir);
             auto secrets = KeychainSecretStore::probe();
             // Secrets move only when a keychain answers and the earlier service differs from this
             // brand's; with one service there is nothing to move.
             if (secrets && earlier.keychainService != KeychainSecretStore::service()) {
                 KeychainSecretStore earlierSecrets(earlier.keychainService);
                 takeOverEarlierSecret(earlierSecrets, *secrets, QStringLiteral("user_code"));
             }
             // The probed store, possibly null, goes to the preferences, which then keep user_code
             // in the file only.
             Platform::install(DesktopPreferences::open(dir, std::move(secrets)));
         }},
        {QStringLiteral("sms_autofill"), [](auto) { Platform::install(std::make_unique<DesktopSmsAutofill>()); }},
        {QStringLiteral("url_launcher"), [](auto) { Platform::install(std::make_unique<DesktopUrlLauncher>()); }},
        {QStringLiteral("webview"), [](auto) { Platform::install(std::make_unique<DesktopWebView>()); }},
        // Not a plug-in on phones (the toolkit does these), but the app needs them here too.
        {QStringLiteral("system_chrome"), [](auto) { Platform::install(std::make_unique<DesktopSystemChrome>()); }},
        {QStringLiteral("reachability"), [](auto) { Platform::install(std::make_unique<SystemReachability>()); }},
    };
}
