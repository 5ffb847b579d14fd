#pragma once

#include "screens/common/screen_load.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The messages the shop has sent the shopper; reloaded by a pull.
class ListNotificationsModel : public ScreenLoad
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList list READ list NOTIFY listChanged)

public:
    using ScreenLoad::ScreenLoad;

    // Each: title, content (plain text).
    [[nodiscard]] QVariantList list() const { return m_list; }

Q_SIGNALS:
    void listChanged();

private:
    QCoro::Task<bool> fetch() override;

    QVariantList m_list;
};
