/*
 * Turns a fatal signal into a short trace in the test log. The handler writes the faulting
 * thread's frames with glibc's backtrace, then forks a child that runs gdb against this process to
 * print the main thread's frames. It then re-raises the signal with its default action.
 * installCrashTrace sets this up once per process.
 */
#include "crash_trace.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <execinfo.h>
#include <initializer_list>
#include <sys/wait.h>
#include <unistd.h>

namespace {

void say(const char *text)
{
    // write goes straight to the descriptor without stdio buffering; the byte count it returns is
    // not checked.
    const ssize_t ignored = write(STDERR_FILENO, text, std::strlen(text));
    (void)ignored;
}

void onFatal(int sig)
{
    char line[96];
    std::snprintf(line, sizeof line, "\n=== fatal signal %d in process %d; frames of the faulting thread:\n", sig,
                  int(getpid()));
    say(line);
    void *frames[64];
    backtrace_symbols_fd(frames, backtrace(frames, 64), STDERR_FILENO);

    say("=== the main thread, by gdb:\n");
    char pid[16];
    std::snprintf(pid, sizeof pid, "%d", int(getpid()));
    // The parent waits for gdb, so its frames come out before the closing marker; the child exits
    // with 127 when gdb cannot be run.
    const pid_t child = fork();
    if (child == 0) {
        // Sending gdb's stdout to stderr puts its frames in the same stream as the rest.
        dup2(STDERR_FILENO, STDOUT_FILENO);
        execlp("gdb", "gdb", "--batch", "-nx", "-p", pid, "-ex", "bt 60", static_cast<char *>(nullptr));
        _exit(127);
    }
    if (child > 0) {
        waitpid(child, nullptr, 0);
    }
    say("=== end of frames\n");
    // Restoring the default action and raising again ends the process by the original signal.
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

} // namespace

void installCrashTrace()
{
#ifdef __SANITIZE_ADDRESS__
    return; // AddressSanitizer's own report says more.
#endif
    static bool installed = false;
    if (installed) {
        return;
    }
    installed = true;
    // The first backtrace() loads libgcc; not something to do inside a signal handler.
    void *warm[1];
    backtrace(warm, 1);
    struct sigaction act = {};
    act.sa_handler = onFatal;
    act.sa_flags = SA_RESETHAND;
    sigemptyset(&act.sa_mask);
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
        sigaction(sig, &act, nullptr);
    }
}
