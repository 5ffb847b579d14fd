#include "screens/products/product_model.h"

#include "core/helpers.h"
#include "screens/common/ask.h"
#include "screens/common/show_failure.h"
#include "services/product_service.h"

#include <QPointer>

void ProductModel::setProductId(const QVariant &id)
{
    if (m_productId != id) {
        m_productId = id;
        Q_EMIT productIdChanged();
    }
}

std::optional<Screen> ProductModel::page() const
{
    if (loading()) {
        return std::nullopt;
    }
    // The server always says; a map without `variable` is shown as a simple product.
    return json::truthy(json::at(m_data, "variable")) ? Screen::VariableProduct : Screen::SimpleProduct;
}

QUrl ProductModel::pageFile() const
{
    const auto screen = page();
    return screen ? routes::url(*screen) : QUrl();
}

QCoro::Task<bool> ProductModel::fetch()
{
    const auto call = [this] { return ProductService::getInfo(IdText(m_productId), api::userCode()); };
    const auto r = co_await ask(this, call);
    if (!r || showFailure(*r)) {
        co_return false;
    }
    if (!(*r)->data().is_object()) {
        // Nothing a page could show: the retry stays, as for a refused load.
        errorSnack(word(QStringLiteral("site_error")));
        co_return false;
    }
    m_data = (*r)->data();
    co_return true;
}
