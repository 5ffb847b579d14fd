#include "fuzz_support.h"

#include "core/config.h"

#include <QGuiApplication>
#include <QMetaProperty>

#include <cstdio>
#include <cstdlib>

void fuzzCheckFailed(const char *what, const char *file, int line)
{
    std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, what);
    std::abort();
}

void readAllProperties(const QObject &object)
{
    const QMetaObject *meta = object.metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        (void)meta->property(i).read(&object);
    }
}

void resetAppState()
{
    Config::resetDerived();
}

// The rich-text paths need fonts, so a GUI application, drawn nowhere.
// libFuzzer's own flags stay away from it.
extern "C" int LLVMFuzzerInitialize(int *, char ***argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    static int appArgc = 1;
    static char *appArgv[] = {(*argv)[0], nullptr};
    // Never destroyed: torn down at exit, Qt's font caches would read as leaks.
    static auto *app = new QGuiApplication(appArgc, appArgv);
    (void)app;
    return 0;
}

// fontconfig keeps its configuration for the whole process and never frees all of it.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
