#pragma once

#include "platform/file_picker.h"
#include "platform/package_info.h"
#include "platform/preferences.h"
#include "platform/reachability.h"
#include "platform/share_sheet.h"
#include "platform/sms_autofill.h"
#include "platform/system_chrome.h"
#include "platform/url_launcher.h"
#include "platform/web_view.h"

#include <memory>

// The platform services the app reaches. The launcher installs the real ones before the
// engine starts; tests install fakes. A service nobody installed is a programming error.
class Platform
{
public:
    static void install(std::unique_ptr<Preferences> s);
    static void install(std::unique_ptr<Reachability> s);
    static void install(std::unique_ptr<UrlLauncher> s);
    static void install(std::unique_ptr<ShareSheet> s);
    static void install(std::unique_ptr<FilePicker> s);
    static void install(std::unique_ptr<PackageInfo> s);
    static void install(std::unique_ptr<SmsAutofill> s);
    static void install(std::unique_ptr<SystemChrome> s);
    static void install(std::unique_ptr<WebViewSupport> s);

    static Preferences &preferences();
    static Reachability &reachability();
    static UrlLauncher &urlLauncher();
    static ShareSheet &shareSheet();
    static FilePicker &filePicker();
    static PackageInfo &packageInfo();
    static SmsAutofill &smsAutofill();
    static SystemChrome &systemChrome();
    static WebViewSupport &webView();

    static void uninstallAll();
};
