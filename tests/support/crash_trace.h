#pragma once

// On a fatal signal, prints the main thread's frames through gdb (where present) and the
// faulting thread's through glibc, then dies at once. Qt Test's own dump prints every thread,
// which CI's log cuts in the middle, and it has hung after printing.
void installCrashTrace();
