#pragma once

#include "platform/platform.h"

#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QVector>

class FakePreferences : public Preferences
{
public:
    std::optional<QString> value(const QString &key) const override;
    void setValue(const QString &key, const QString &value) override { values.insert(key, value); }
    void remove(const QString &key) override { values.remove(key); }
    QHash<QString, QString> values;
};

class FakeReachability : public Reachability
{
public:
    QCoro::Task<bool> isReachable() override;
    void whenBackOnline(QObject *context, std::function<void()> callback) override;
    // As the system would report it: the network is up and every listener hears so.
    void comeBack();
    bool reachable = true;
    int asked = 0;
    QList<std::pair<QPointer<QObject>, std::function<void()>>> listeners;
};

class FakeUrlLauncher : public UrlLauncher
{
public:
    bool canOpen(const QUrl &url) const override;
    bool open(const QUrl &url, Mode mode) override;
    QVector<QPair<QUrl, Mode>> opened;
    bool works = true; // false: a desktop with no browser
};

class FakeShareSheet : public ShareSheet
{
public:
    void share(const QString &text) override { shared << text; }
    QStringList shared;
};

class FakeFilePicker : public FilePicker
{
public:
    QCoro::Task<QString> pick(QStringList extensions) override;
    QString answer;
    QStringList lastExtensions;
};

class FakePackageInfo : public PackageInfo
{
public:
    QString version() const override { return versionText; }
    QString versionText = QStringLiteral("1.4.0");
};

class FakeSmsAutofill : public SmsAutofill
{
public:
    void listen(std::function<void(const QString &)> onCode) override { handler = std::move(onCode); }
    void stop() override { handler = nullptr; }
    std::function<void(const QString &)> handler;
};

class FakeSystemChrome : public SystemChrome
{
public:
    void lockPortrait() override { portraitLocked = true; }
    void setSystemBarsVisible(bool visible) override { barsVisible = visible; }
    void setStatusBarColor(const QColor &color) override { statusBarColor = color; }
    void quit() override { ++quitCalls; }
    bool portraitLocked = false;
    bool barsVisible = true;
    QColor statusBarColor;
    int quitCalls = 0;
};

class FakeWebView : public WebViewSupport
{
public:
    bool available() const override { return isAvailable; }
    bool isAvailable = false;
};

// Installs a fresh fake of every service and hands back pointers for inspection.
struct Fakes
{
    FakePreferences *preferences;
    FakeReachability *reachability;
    FakeUrlLauncher *urlLauncher;
    FakeShareSheet *shareSheet;
    FakeFilePicker *filePicker;
    FakePackageInfo *packageInfo;
    FakeSmsAutofill *smsAutofill;
    FakeSystemChrome *systemChrome;
    FakeWebView *webView;

    static Fakes install();
};

// Resets what still lives in globals (derived settings, the screen stack, the snackbars) so
// each test starts clean; the app's objects come from an AppRoot the test builds itself.
void resetAppState();
