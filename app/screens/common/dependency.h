#pragma once

#include <QDebug>
#include <QObject>

// A view model's view hands it the app-wide objects it uses (`tickets: TicketController`);
// a test sets them through the setters. Used while still unset, the model does nothing and
// says which one is missing.
inline bool unset(const QObject *model, const void *dependency, const char *name)
{
    if (!dependency) {
        qWarning().nospace() << model->metaObject()->className() << ": `" << name << "` is not set; nothing done";
    }
    return !dependency;
}

// Points `slot` at `next`; true when it changed.
template<class T>
bool replaceDependency(T *&slot, T *next)
{
    if (slot == next) {
        return false;
    }
    slot = next;
    return true;
}

// As above, for a dependency whose signals the model follows: the old one's connections to
// `model` go, and `wire` makes the new one's once it is in place.
template<class T, class Wire>
bool rewire(QObject *model, T *&slot, T *next, const Wire &wire)
{
    if (slot == next) {
        return false;
    }
    if (slot) {
        QObject::disconnect(slot, nullptr, model, nullptr);
    }
    slot = next;
    if (next) {
        wire();
    }
    return true;
}
