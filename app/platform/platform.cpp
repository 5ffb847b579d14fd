/*
 * Keeps one owned instance of each platform service in a function-local static per interface type.
 * Install replaces that instance, the accessors hand out a reference to it, and uninstallAll
 * empties every slot. An accessor reached with an empty slot ends the process through qFatal.
 * Installing again destroys the earlier service, so references taken from it before then dangle.
 */
#include "platform/platform.h"

#include <QtGlobal>

namespace {
// Each instantiation of slot<T> has its own static, made on first call, so the nine service types
// never share storage.
template<class T>
std::unique_ptr<T> &slot()
{
    static std::unique_ptr<T> service;
    return service;
}

// The name only feeds the fatal message; qFatal does not return, so the dereference below runs
// only with a service present.
template<class T>
T &get(const char *name)
{
    auto &s = slot<T>();
    if (!s) {
        qFatal("platform service %s is not installed", name);
    }
    return *s;
}
} // namespace

void Platform::install(std::unique_ptr<Preferences> s) { slot<Preferences>() = std::move(s); }
void Platform::install(std::unique_ptr<Reachability> s) { slot<Reachability>() = std::move(s); }
void Platform::install(std::unique_ptr<UrlLauncher> s) { slot<UrlLauncher>() = std::move(s); }
void Platform::install(std::unique_ptr<ShareSheet> s) { slot<ShareSheet>() = std::move(s); }
void Platform::install(std::unique_ptr<FilePicker> s) { slot<FilePicker>() = std::move(s); }
void Platform::install(std::unique_ptr<PackageInfo> s) { slot<PackageInfo>() = std::move(s); }
void Platform::install(std::unique_ptr<SmsAutofill> s) { slot<SmsAutofill>() = std::move(s); }
void Platform::install(std::unique_ptr<SystemChrome> s) { slot<SystemChrome>() = std::move(s); }
void Platform::install(std::unique_ptr<WebViewSupport> s) { slot<WebViewSupport>() = std::move(s); }

Preferences &Platform::preferences() { return get<Preferences>("preferences"); }
Reachability &Platform::reachability() { return get<Reachability>("reachability"); }
UrlLauncher &Platform::urlLauncher() { return get<UrlLauncher>("url launcher"); }
ShareSheet &Platform::shareSheet() { return get<ShareSheet>("share sheet"); }
FilePicker &Platform::filePicker() { return get<FilePicker>("file picker"); }
PackageInfo &Platform::packageInfo() { return get<PackageInfo>("package info"); }
SmsAutofill &Platform::smsAutofill() { return get<SmsAutofill>("sms autofill"); }
SystemChrome &Platform::systemChrome() { return get<SystemChrome>("system chrome"); }
WebViewSupport &Platform::webView() { return get<WebViewSupport>("web view"); }

// Destroys every installed service; afterwards any accessor aborts until something is installed
// again.
void Platform::uninstallAll()
{
    slot<Preferences>().reset();
    slot<Reachability>().reset();
    slot<UrlLauncher>().reset();
    slot<ShareSheet>().reset();
    slot<FilePicker>().reset();
    slot<PackageInfo>().reset();
    slot<SmsAutofill>().reset();
    slot<SystemChrome>().reset();
    slot<WebViewSupport>().reset();
}
