#pragma once

#include "core/json.h"
#include "models/category_rows.h"
#include "models/choice.h"
#include "models/product_list_model.h"

#include <QCoroTask>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// One category: its gallery, its sub-categories and its products page by page, in one of
// five sort orders.
class SubCategoryModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString catId READ catId WRITE setCatId NOTIFY catIdChanged)
    Q_PROPERTY(int page READ page NOTIFY stateChanged)
    Q_PROPERTY(QString sort READ sort NOTIFY stateChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(bool loadingMore READ loadingMore NOTIFY stateChanged)
    // The first page failed: the skeleton stays and a button tries again.
    Q_PROPERTY(bool failed READ failed NOTIFY stateChanged)
    Q_PROPERTY(bool isGrid READ isGrid NOTIFY stateChanged)
    Q_PROPERTY(QString catName READ catName NOTIFY stateChanged)
    Q_PROPERTY(bool showGallery READ showGallery NOTIFY stateChanged)
    Q_PROPERTY(QStringList gallery READ gallery NOTIFY stateChanged)
    // Its sub-categories (CategoryTile rows, no counts).
    Q_PROPERTY(ValueRows *children READ children CONSTANT)
    // The five orders as Choice rows: the shop's words for them, and the sort keys.
    Q_PROPERTY(ValueRows *sortOptions READ sortOptions CONSTANT)
    Q_PROPERTY(ProductListModel *products READ products CONSTANT)

public:
    explicit SubCategoryModel(QObject *parent = nullptr);

    // The layout rule of the answer's `is_g`: a grid unless it is false, empty or "0".
    [[nodiscard]] static bool isGridLayout(const Json &isG);
    // The five sort keys in the order the sheet lists them.
    [[nodiscard]] static const QStringList &sortKeys();

    [[nodiscard]] QString catId() const { return m_catId; }
    void setCatId(const QString &id);
    [[nodiscard]] int page() const { return m_page; }
    [[nodiscard]] QString sort() const { return m_sort; }
    [[nodiscard]] bool loading() const { return m_loading; }
    [[nodiscard]] bool loadingMore() const { return m_loadingMore; }
    [[nodiscard]] bool failed() const { return m_failed; }
    [[nodiscard]] bool isGrid() const { return m_isGrid; }
    [[nodiscard]] QString catName() const { return m_catName; }
    [[nodiscard]] bool showGallery() const { return m_hasGallery && !m_gallery.isEmpty(); }
    [[nodiscard]] QStringList gallery() const { return m_gallery; }
    [[nodiscard]] RowsOf<CategoryTile> *children() { return &m_children; }
    [[nodiscard]] RowsOf<Choice> *sortOptions() { return &m_sortOptions; }
    [[nodiscard]] ProductListModel *products() { return &m_products; }

    Q_INVOKABLE void start();
    // The content was scrolled to its very end: the next page, unless one is on its way.
    Q_INVOKABLE void reachedEnd();
    // After a failed first page: that page again.
    Q_INVOKABLE void retry();
    // From the sort sheet; the current order or an unknown key changes nothing.
    Q_INVOKABLE void chooseSort(const QString &sort);
    Q_INVOKABLE void openChild(const QString &id);
    Q_INVOKABLE void openSearch();

Q_SIGNALS:
    void catIdChanged();
    void stateChanged();

private:
    QCoro::Task<> fetch(int page, quint64 generation);
    void apply(const Json &data, int page);
    // A page that brought nothing: a later one is asked for again on the next scroll to the end.
    void fail(int page);

    QString m_catId;
    int m_page = 1;
    QString m_sort = QStringLiteral("date");
    bool m_loading = true;
    bool m_loadingMore = false;
    bool m_failed = false;
    bool m_isGrid = false;
    Json m_words = Json::object();
    bool m_hasGallery = false;
    QStringList m_gallery;
    QString m_catName;
    RowsOf<CategoryTile> m_children;
    RowsOf<Choice> m_sortOptions;
    ProductListModel m_products;
    // A re-sort starts a new generation; answers of an older one are dropped.
    quint64 m_generation = 0;
    bool m_fetching = false;
};
