#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "core/colors.h"
#include "core/numeric.h"

// The text of a `words` entry; empty when the server did not send it.
[[nodiscard]] QString word(const QString &key);

void errorSnack(const QString &message);
void errorSnackInternet();
void successSnack(const QString &message);

// A request that never got an answer: the shop's own no-internet word, or the built-in
// snackbar while the words table is not loaded yet.
void transportFailureSnack();
// `site_error`; before the words table is loaded, a built-in text that says the same.
void siteErrorSnack();

// Whether the platform reports a network; sends nothing.
// Whether a request is worth sending: the system's network state, except for a shop on this
// machine (the demo shop), which needs no network.
QCoro::Task<bool> isInternetConnected();
// Set by the client the requests go through, from its server address.
void setShopOnThisMachine(bool local);
// "localhost" or a loopback address.
[[nodiscard]] bool isLoopbackHost(const QString &host);

// The same helpers for views.
class Helpers : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    Q_INVOKABLE [[nodiscard]] static bool isNumeric(const QString &text) { return ::isNumeric(text); }
    Q_INVOKABLE [[nodiscard]] static QString groupedPrice(const QString &text) { return ::groupedPrice(text); }
    Q_INVOKABLE [[nodiscard]] static QString word(const QString &key) { return ::word(key); }
    Q_INVOKABLE static void errorSnack(const QString &message) { ::errorSnack(message); }
    Q_INVOKABLE static void errorSnackInternet() { ::errorSnackInternet(); }
    Q_INVOKABLE static void successSnack(const QString &message) { ::successSnack(message); }
    // Colour text from server data; `fallback` when missing or malformed.
    Q_INVOKABLE [[nodiscard]] static QColor color(const QString &text, const QColor &fallback)
    {
        return colorOr(text, fallback);
    }
};
