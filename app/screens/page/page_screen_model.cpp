/*
 * Loads one static page by id through ScreenLoad's fetch and exposes its title and styled body to
 * QML.
 */
#include "screens/page/page_screen_model.h"

#include "models/rich_text.h"
#include "models/shop_text_css.h"
#include "screens/common/ask.h"
#include "services/home_service.h"
#include "screens/common/show_failure.h"

PageScreenModel::PageScreenModel(QObject *parent)
    : ScreenLoad(parent)
{
}

void PageScreenModel::setPageId(int id)
{
    if (m_pageId != id) {
        m_pageId = id;
        Q_EMIT pageIdChanged();
    }
}

QCoro::Task<bool> PageScreenModel::fetch()
{
    // The id is read once, so the request asks for the page that was set when the fetch began.
    const int id = m_pageId;
    const auto call = [id] { return HomeService::getPageInfo(id); };
    const auto r = co_await ask(this, call);
    // A failed or reported failure leaves the title and content untouched and returns false.
    if (!r || showFailure(*r)) {
        co_return false;
    }
    const Json &data = (*r)->data();
    m_title = json::text(data, "title");
    // These pages are set right to left whatever the shop's direction.
    m_content = styledRichText(stretchTables(json::text(data, "content"), true), shopTextCss(ShopText::Article, true), true);
    Q_EMIT loaded();
    co_return true;
}
