#pragma once

#include "core/json.h"

#include <QCoroTask>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// The one entry to a product page: loads the product details map, then the view shows the
// simple or the variable page with it.
class ProductModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // As the caller holds it: a number or a text.
    Q_PROPERTY(QVariant productId READ productId WRITE setProductId NOTIFY productIdChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY loaded)
    // The first load got nothing: the spinner stays and a retry is offered.
    Q_PROPERTY(bool failed READ failed NOTIFY failedChanged)
    // "SimpleProduct" or "VariableProduct" once loaded.
    Q_PROPERTY(QString page READ page NOTIFY loaded)

public:
    using QObject::QObject;

    [[nodiscard]] QVariant productId() const { return m_productId; }
    void setProductId(const QVariant &id);
    [[nodiscard]] bool isLoading() const { return m_isLoading; }
    [[nodiscard]] bool failed() const { return m_failed; }
    [[nodiscard]] QString page() const;
    [[nodiscard]] const Json &details() const { return m_data; }

    // On opening, and from the retry.
    Q_INVOKABLE void start();

Q_SIGNALS:
    void productIdChanged();
    void loaded();
    void failedChanged();

private:
    QCoro::Task<> getInitData();
    void setFailed(bool failed);

    QVariant m_productId;
    Json m_data = Json::object();
    bool m_isLoading = true;
    bool m_failed = false;
    bool m_fetching = false;
};
