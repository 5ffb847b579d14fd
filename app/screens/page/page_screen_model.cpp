#include "screens/page/page_screen_model.h"

#include "models/rich_text.h"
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

QString PageScreenModel::pageCss()
{
    // Proportional to the font's own line, which is already roomy for Persian; no paragraph gap
    // growing to a blank line.
    return QStringLiteral("p { line-height: 130%; margin-top: 0px; margin-bottom: 8px; }"
                          "table { background-color: #50eeeeee; }"
                          "th, td { padding: 6px; border: 1px solid #9e9e9e; }"
                          "th { background-color: #9e9e9e; }"
                          "td { text-align: center; }");
}

QCoro::Task<bool> PageScreenModel::fetch()
{
    const int id = m_pageId;
    const auto call = [id] { return HomeService::getPageInfo(id); };
    const auto r = co_await ask(this, call);
    if (!r || showFailure(*r)) {
        co_return false;
    }
    const Json &data = (*r)->data();
    m_title = json::text(data, "title");
    // These pages are set right to left whatever the shop's direction.
    m_content = styledRichText(stretchTables(json::text(data, "content"), true), pageCss(), true);
    Q_EMIT loaded();
    co_return true;
}
