#pragma once

#include "core/json.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The category tree of the categories tab, loaded once per run.
class CategoriesController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool loading READ loading WRITE setLoading NOTIFY loadingChanged)

public:
    using QObject::QObject;
    static CategoriesController *create(QQmlEngine *, QJSEngine *);

    [[nodiscard]] bool loading() const { return m_loading; }
    void setLoading(bool v);

    Json categories = Json::array();

Q_SIGNALS:
    void loadingChanged();

private:
    bool m_loading = true;
};
