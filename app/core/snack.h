/*
 * A process-wide request channel for snackbars: C++ reaches the one object through instance(), QML
 * through create(), and each show() both records the request and emits shown for whatever host
 * listens.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QVector>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// Snackbar requests; the window's snackbar host shows them at the top for 3 seconds.
class Snack : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    enum Kind { Error, Success, Hint };
    Q_ENUM(Kind)

    struct Shown
    {
        Kind kind;
        QString title;
        QString body;
    };

    static Snack *instance();
    static Snack *create(QQmlEngine *, QJSEngine *);

    void show(Kind kind, const QString &title, const QString &body);
    [[nodiscard]] const QVector<Shown> &history() const { return m_history; }
    void clearHistory() { m_history.clear(); }

Q_SIGNALS:
    void shown(Snack::Kind kind, const QString &title, const QString &body);

private:
    Snack() = default;
    // Only the latest 32 requests, with the oldest dropped first.
    QVector<Shown> m_history;
};
