#include "screens/page/page_screen_model.h"

#include "core/helpers.h"
#include "models/rich_text.h"
#include "services/home_service.h"
#include "screens/common/show_failure.h"

#include <QPointer>

PageScreenModel::PageScreenModel(QObject *parent)
    : QObject(parent)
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

void PageScreenModel::setRefreshing(bool v)
{
    if (m_refreshing != v) {
        m_refreshing = v;
        Q_EMIT refreshingChanged();
    }
}

void PageScreenModel::getPageInfoReq()
{
    if (m_refreshing) {
        return;
    }
    setRefreshing(true);
    load();
}

QCoro::Task<> PageScreenModel::load()
{
    QPointer self(this);
    const bool online = co_await isInternetConnetcted();
    if (!self) {
        co_return;
    }
    if (!online) {
        setRefreshing(false);
        transportFailureSnack();
        co_return;
    }
    const Result r = co_await homeService::getPageInfo(m_pageId);
    if (!self) {
        co_return;
    }
    setRefreshing(false);
    if (showFailure(r)) {
        co_return;
    }
    const Json &data = r->data();
    m_loading = false;
    m_title = json::text(data, "title");
    // These pages are set right to left whatever the shop's direction.
    m_content = styledRichText(stretchTables(json::text(data, "content"), true), pageCss(), true);
    Q_EMIT loaded();
}
