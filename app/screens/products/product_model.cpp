#include "screens/products/product_model.h"

#include "core/helpers.h"
#include "screens/common/show_failure.h"
#include "services/procut_service.h"

#include <QPointer>

void ProductModel::setProductId(const QVariant &id)
{
    if (m_productId != id) {
        m_productId = id;
        Q_EMIT productIdChanged();
    }
}

QString ProductModel::page() const
{
    if (m_isLoading) {
        return {};
    }
    // The server always says; a map without `variable` is shown as a simple product.
    return json::truthy(json::at(m_data, "variable")) ? QStringLiteral("VariableProduct")
                                                      : QStringLiteral("SimpleProduct");
}

void ProductModel::start()
{
    if (m_isLoading && !m_fetching) {
        getInitData();
    }
}

void ProductModel::setFailed(bool failed)
{
    if (m_failed != failed) {
        m_failed = failed;
        Q_EMIT failedChanged();
    }
}

QCoro::Task<> ProductModel::getInitData()
{
    QPointer self(this);
    m_fetching = true;
    setFailed(false);
    const bool online = co_await isInternetConnetcted();
    if (!self) {
        co_return;
    }
    if (online) {
        const Result r = co_await procutServiceApi::getInfo(IdText(m_productId), api::userCode());
        if (!self) {
            co_return;
        }
        if (!showFailure(r)) {
            if (r->data().is_object()) {
                m_data = r->data();
                m_isLoading = false;
            } else {
                // Nothing a page could show; the spinner stays as for a refused load.
                errorSnack(word(QStringLiteral("site_error")));
            }
        }
    }
    m_fetching = false;
    if (m_isLoading) {
        setFailed(true);
    } else {
        Q_EMIT loaded();
    }
}
