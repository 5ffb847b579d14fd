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
void sucSnack(const QString &message);

// A request that never got an answer: the shop's own no-internet word, or the built-in
// snackbar while the words table is not loaded yet.
void transportFailureSnack();

// Whether the platform reports a network; sends nothing.
QCoro::Task<bool> isInternetConnetcted();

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
    Q_INVOKABLE static void sucSnack(const QString &message) { ::sucSnack(message); }
    // Colour text from server data; `fallback` when missing or malformed.
    Q_INVOKABLE [[nodiscard]] static QColor color(const QString &text, const QColor &fallback)
    {
        return colorOr(text, fallback);
    }
};
