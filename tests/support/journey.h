#pragma once

#include <QPointF>
#include <QString>
#include <QStringList>

class QQuickItem;
class QQuickWindow;

// Drives the app as a person does: a control is found by the name a screen reader hears, must
// be visible, of a size a finger can hit, on a screen that has stopped moving and the topmost
// thing at its centre, and is then pressed there and typed into (through the X server with
// xdotool on a real display, with Qt's test events elsewhere). Whatever fails is recorded with
// the control's name, so a covered, squeezed or missing control fails the journey.
class Journey
{
public:
    explicit Journey(QQuickWindow *window);

    // The visible, enabled item named `name` that a finger reaches, waiting up to `timeoutMs`
    // for it; past that, one that shows but cannot be reached (for the caller to report), or null.
    [[nodiscard]] QQuickItem *find(const QString &name, int timeoutMs = 10000);
    // Waits for `name`, checks it can be hit, and clicks its centre. False (and a failure on
    // record) when it cannot be.
    bool tap(const QString &name, int timeoutMs = 10000);
    // Taps `name` and types `text` as keys into what took the focus.
    bool type(const QString &name, const QString &text, int timeoutMs = 10000);
    void key(int qtKey);
    // A press at a point of the window, as a tap on nothing in particular.
    void tapAt(QPointF scenePos);
    // Whether `name` is shown and can be hit now, without recording a failure.
    [[nodiscard]] bool reachable(const QString &name);

    // What went wrong so far, one line each, naming the control.
    [[nodiscard]] const QStringList &failures() const { return m_failures; }
    [[nodiscard]] QString report() const { return m_failures.join(QLatin1Char('\n')); }

    // The problem with pressing `item`, or an empty text when a finger would reach it.
    [[nodiscard]] QString obstacle(QQuickItem *item) const;

private:
    QQuickWindow *m_window;
    QStringList m_failures;
};
