/*
 * Helps walk a QML window. A depth-first search by object name follows both visual children and
 * direct QObject children. Further helpers find the screen stack and tear down an engine so
 * deferred deletions run both before and after it is deleted.
 */
#include "item_tree.h"

#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

QObject *findInItemTree(QQuickItem *item, const QString &name)
{
    if (item->objectName() == name) {
        return item;
    }
    // Direct QObject children are checked too, since childItems lists only visual items.
    if (auto *own = item->findChild<QObject *>(name, Qt::FindDirectChildrenOnly)) {
        return own;
    }
    for (QQuickItem *child : item->childItems()) {
        if (QObject *found = findInItemTree(child, name)) {
            return found;
        }
    }
    return nullptr;
}

QQuickItem *screenStack(QQuickWindow *window)
{
    for (auto *item : window->findChildren<QQuickItem *>()) {
        // The stack is matched by class name, and the first one found is returned.
        if (item->inherits("QQuickStackView")) {
            return item;
        }
    }
    return nullptr;
}

void closeEngine(QQmlApplicationEngine *engine)
{
    if (engine && !engine->rootObjects().isEmpty()) {
        if (auto *window = qobject_cast<QQuickWindow *>(engine->rootObjects().first())) {
            QQuickItem *stack = screenStack(window);
            (void)QTest::qWaitFor([stack] { return !stack || !stack->property("busy").toBool(); }, 5000);
        }
    }
    // Deletions queued so far run while the engine still exists; the second pass runs those that
    // deleting the engine queues.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete engine;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
