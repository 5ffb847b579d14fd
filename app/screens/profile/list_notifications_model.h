#pragma once

#include "models/value_rows.h"
#include "screens/common/screen_load.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

// One message the shop has sent the shopper, as plain text.
struct ShopNotification
{
    QString title;
    QString content;
    bool operator==(const ShopNotification &) const = default;
    static auto fields()
    {
        return std::tuple{field("title", &ShopNotification::title), field("content", &ShopNotification::content)};
    }
};

// The messages the shop has sent the shopper; reloaded by a pull.
class ListNotificationsModel : public ScreenLoad
{
    Q_OBJECT
    QML_ELEMENT
    // In the shop's order.
    Q_PROPERTY(ValueRows *list READ list CONSTANT)

public:
    using ScreenLoad::ScreenLoad;

    [[nodiscard]] RowsOf<ShopNotification> *list() { return &m_list; }

private:
    QCoro::Task<bool> fetch() override;

    RowsOf<ShopNotification> m_list;
};
