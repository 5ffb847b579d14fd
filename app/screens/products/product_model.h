#pragma once

#include "core/json.h"
#include "core/routes.h"
#include "screens/common/screen_load.h"

#include <QUrl>
#include <QVariant>
#include <optional>
#include <QtQml/qqmlregistration.h>

// The one entry to a product page: loads the product details map, then the view shows the
// simple or the variable page with it. A failed first load keeps the spinner and offers a retry.
class ProductModel : public ScreenLoad
{
    Q_OBJECT
    QML_ELEMENT
    // As the caller holds it: a number or a text.
    Q_PROPERTY(QVariant productId READ productId WRITE setProductId NOTIFY productIdChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY loadingChanged)
    // The simple or the variable page's file once loaded; empty before.
    Q_PROPERTY(QUrl pageFile READ pageFile NOTIFY loadingChanged)

public:
    using ScreenLoad::ScreenLoad;

    [[nodiscard]] QVariant productId() const { return m_productId; }
    void setProductId(const QVariant &id);
    [[nodiscard]] bool isLoading() const { return loading(); }
    [[nodiscard]] std::optional<Screen> page() const;
    [[nodiscard]] QUrl pageFile() const;
    [[nodiscard]] const Json &details() const { return m_data; }

Q_SIGNALS:
    void productIdChanged();

protected:
    QCoro::Task<bool> fetch() override;

private:
    QVariant m_productId;
    Json m_data = Json::object();
};
