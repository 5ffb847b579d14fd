#pragma once

#include <QCoroTask>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The categories tab. The tree itself belongs to CategoriesController, so it outlives the tab.
class CategoriesScreenModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(QVariantList blocks READ blocks NOTIFY blocksChanged)

public:
    explicit CategoriesScreenModel(QObject *parent = nullptr);

    [[nodiscard]] bool loading() const;
    [[nodiscard]] QVariantList blocks() const;

    // Each time the tab is shown.
    Q_INVOKABLE void start();
    Q_INVOKABLE void openCategory(const QString &id);

Q_SIGNALS:
    void loadingChanged();
    void blocksChanged();

private:
    QCoro::Task<> load();
};
