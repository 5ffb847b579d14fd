#include "item_tree.h"

#include <QQuickItem>
#include <QQuickWindow>

QObject *findInItemTree(QQuickItem *item, const QString &name)
{
    if (item->objectName() == name) {
        return item;
    }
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
        if (item->inherits("QQuickStackView")) {
            return item;
        }
    }
    return nullptr;
}
