#include "fakes.h"

#include "crash_trace.h"

#include "core/config.h"
#include "core/navigator.h"
#include "core/snack.h"
#include "core/network_factory.h"
#include "platform/url_policy.h"
#include "services/startup_store.h"

#include <QDir>
#include <QTemporaryDir>

std::optional<QString> FakePreferences::value(const QString &key) const
{
    const auto it = values.constFind(key);
    return it == values.constEnd() ? std::nullopt : std::optional<QString>(*it);
}

QCoro::Task<bool> FakeReachability::isReachable()
{
    // Counting the calls lets a test check whether the app probed the network.
    ++asked;
    co_return reachable;
}

void FakeReachability::whenBackOnline(QObject *context, std::function<void()> callback)
{
    listeners.append({QPointer<QObject>(context), std::move(callback)});
}

void FakeReachability::comeBack()
{
    reachable = true;
    // A copy is walked, so a callback that adds a listener does not change the list in use.
    // Listeners stay registered after firing, and one whose context object is gone is skipped.
    const auto now = listeners;
    for (const auto &[context, callback] : now) {
        if (context) {
            callback();
        }
    }
}

bool FakeUrlLauncher::canOpen(const QUrl &url) const
{
    return isOpenableOutside(url);
}

bool FakeUrlLauncher::open(const QUrl &url, Mode mode)
{
    // With works false nothing is recorded and the call reports failure.
    if (works) {
        opened.append({url, mode});
    }
    return works;
}

QCoro::Task<QString> FakeFilePicker::pick(QStringList extensions)
{
    lastExtensions = extensions;
    co_return answer;
}

template<class T>
static T *put()
{
    auto owned = std::make_unique<T>();
    // The raw pointer is taken before ownership moves into the platform.
    T *raw = owned.get();
    Platform::install(std::move(owned));
    return raw;
}

Fakes Fakes::install()
{
    installCrashTrace();
    // Answers kept on disk go to a folder of this test process, empty for every test: tests
    // running side by side never read each other's, nor the app's real ones.
    static QTemporaryDir stored;
    // The static folder serves the whole process, and whatever an earlier install left in it is
    // removed here.
    QDir(stored.path()).removeRecursively();
    StartupStore::setFolder(stored.path());
    NetworkFactory::setPicturesFromCache(false);
    return {put<FakePreferences>(), put<FakeReachability>(), put<FakeUrlLauncher>(),
            put<FakeShareSheet>(),  put<FakeFilePicker>(),   put<FakePackageInfo>(),
            put<FakeSmsAutofill>(), put<FakeSystemChrome>(), put<FakeWebView>()};
}

void resetAppState()
{
    Config::resetDerived();
    Navigator::instance()->reset();
    Snack::instance()->clearHistory();
}
