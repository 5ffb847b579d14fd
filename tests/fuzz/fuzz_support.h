#pragma once

#include <QByteArray>
#include <QObject>

#include <cstddef>
#include <cstdint>

// Stops the run so libFuzzer records the input: a broken promise, not a crash.
#define FUZZ_CHECK(cond)                                                                           \
    do {                                                                                           \
        if (!(cond)) {                                                                             \
            fuzzCheckFailed(#cond, __FILE__, __LINE__);                                            \
        }                                                                                          \
    } while (false)

[[noreturn]] void fuzzCheckFailed(const char *what, const char *file, int line);

inline QByteArray fuzzBytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

// Reads every property the object shows to QML, as the views would.
void readAllProperties(const QObject &object);

// The settings derived from the shop's words and colours, as on a fresh start. Controllers are
// built afresh by each run.
void resetAppState();
