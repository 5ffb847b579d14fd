/*
 * Drives one category screen. start, reachedEnd, retry and chooseSort set the loading flags, emit
 * stateChanged and call fetch with the current page and generation. fetch drops stale answers and
 * hands failures to fail. It passes good answers to apply, which refreshes the words, gallery,
 * name and children and then replaces or extends the products. m_fetching keeps reachedEnd and
 * retry from sending a second request.
 */
#include "screens/category_screen/sub_category_model.h"

#include "core/helpers.h"
#include "core/navigator.h"
#include "models/server_lists.h"
#include "screens/common/ask.h"
#include "screens/common/show_failure.h"
#include "services/home_service.h"

#include <QPointer>

namespace {
// The sort keys with the shop's words for them; before the first answer, with no words.
std::vector<Choice> sortChoices(const Json &words)
{
    std::vector<Choice> out;
    for (const QString &key : SubCategoryModel::sortKeys()) {
        // The label is read from words under "sort_" plus the key, so "price_desc" reads
        // words["sort_price_desc"].
        out.push_back({json::text(words, (QStringLiteral("sort_") + key).toStdString()), key});
    }
    return out;
}
} // namespace

SubCategoryModel::SubCategoryModel(QObject *parent)
    : QObject(parent)
    , m_products(this)
{
    m_sortOptions.reset(sortChoices(m_words));
}

bool SubCategoryModel::isGridLayout(const Json &isG)
{
    // A JSON boolean is taken as is; anything else goes by its text, so "1" is a grid and "0" is
    // not.
    if (isG.is_boolean()) {
        return isG.get<bool>();
    }
    const QString text = json::text(isG);
    return !text.isEmpty() && text != QLatin1String("0");
}

const QStringList &SubCategoryModel::sortKeys()
{
    static const QStringList keys{QStringLiteral("date"), QStringLiteral("popularity"), QStringLiteral("rating"),
                                  QStringLiteral("price_desc"), QStringLiteral("price")};
    return keys;
}

void SubCategoryModel::setCatId(const QString &id)
{
    if (m_catId != id) {
        m_catId = id;
        Q_EMIT catIdChanged();
    }
}

void SubCategoryModel::start()
{
    m_loading = true;
    m_loadingMore = false;
    m_failed = false;
    Q_EMIT stateChanged();
    fetch(m_page, m_generation);
}

void SubCategoryModel::retry()
{
    // Only a failed first page is retried, and never while a request is out, since fail never sets
    // m_failed for later pages.
    if (!m_failed || m_fetching) {
        return;
    }
    m_failed = false;
    Q_EMIT stateChanged();
    fetch(m_page, m_generation);
}

void SubCategoryModel::fail(int page)
{
    m_fetching = false;
    if (page > 1) {
        // A later page steps m_page back, so a failed page 3 leaves it at 2 and the next
        // reachedEnd asks for 3 again, while the list keeps its rows.
        m_page = page - 1;
        m_loadingMore = false;
    } else {
        m_failed = true;
    }
    Q_EMIT stateChanged();
}

void SubCategoryModel::reachedEnd()
{
    // Reaching the end again while a page is on its way must not ask for the one after it.
    if (m_loading || m_fetching) {
        return;
    }
    ++m_page;
    m_loadingMore = true;
    Q_EMIT stateChanged();
    fetch(m_page, m_generation);
}

void SubCategoryModel::chooseSort(const QString &sort)
{
    if (sort == m_sort || !sortKeys().contains(sort)) {
        return;
    }
    // A new generation makes fetch drop any answer still out for the old order, and the list
    // restarts from page 1.
    ++m_generation;
    m_page = 1;
    m_loading = true;
    m_loadingMore = false;
    m_failed = false;
    m_sort = sort;
    Q_EMIT stateChanged();
    fetch(m_page, m_generation);
}

void SubCategoryModel::openChild(const QString &id)
{
    Navigator::instance()->pushPlatform(Screen::SubCategory, {{QStringLiteral("id"), id}});
}

void SubCategoryModel::openSearch()
{
    Navigator::instance()->push(Screen::Search);
}

QCoro::Task<> SubCategoryModel::fetch(int page, quint64 generation)
{
    // Cleared again by fail or after a good answer, which is what lets reachedEnd and retry ask
    // once more.
    m_fetching = true;
    QPointer self(this);
    const auto call = [this, page] { return HomeService::getSubCategories(m_catId, m_sort, api::userCode(), page); };
    const auto r = co_await ask(this, call);
    // The screen may have been destroyed while waiting, and a mismatched generation means a
    // re-sort came after this request.
    if (!r || !self || generation != m_generation) {
        co_return;
    }
    if (showFailure(*r) || !(*r)->data().is_object()) {
        fail(page);
        co_return;
    }
    m_fetching = false;
    apply((*r)->data(), page);
}

void SubCategoryModel::apply(const Json &data, int page)
{
    if (!data.is_object()) {
        return;
    }
    m_loading = false;
    m_loadingMore = false;
    m_isGrid = isGridLayout(json::at(data, "is_g"));
    // Every page repeats the words and the sub-categories: the rows stay unless they changed, so
    // an open sort sheet and the header keep their items.
    if (const Json &words = json::at(data, "words").is_object() ? json::at(data, "words") : Json::object();
        words != m_words) {
        m_words = words;
        m_sortOptions.reset(sortChoices(m_words));
    }
    // has_gallary is only a flag: showGallery also needs at least one non-empty address from
    // gallary.
    m_hasGallery = json::truthy(json::at(data, "has_gallary"));
    m_gallery.clear();
    for (const Json &image : listAt(data, "gallary")) {
        if (const QString url = json::text(image); !url.isEmpty()) {
            m_gallery << url;
        }
    }
    m_catName = json::text(data, "cat_name");
    if (std::vector<CategoryTile> children = readCategoryTiles(json::at(data, "children"), false);
        children != m_children.rows()) {
        m_children.reset(std::move(children));
    }
    // Page 1, whether a first load or a re-sort, replaces the products, and later pages append to
    // them.
    if (page == 1) {
        m_products.replace(json::at(data, "products"));
    } else {
        m_products.append(json::at(data, "products"));
    }
    Q_EMIT stateChanged();
}
