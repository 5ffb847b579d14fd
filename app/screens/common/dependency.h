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
