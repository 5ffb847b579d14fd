#include "item_tree.h"

#include <QQuickItem>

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
