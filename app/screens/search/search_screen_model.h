#pragma once

#include "models/product_list_model.h"

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// Product search, on submit only.
class SearchScreenModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool searching READ searching NOTIFY stateChanged)
    Q_PROPERTY(ProductListModel *results READ results CONSTANT)
    Q_PROPERTY(QString noResultsText READ noResultsText CONSTANT)

public:
    explicit SearchScreenModel(QObject *parent = nullptr);

    [[nodiscard]] bool searching() const { return m_searching; }
    [[nodiscard]] ProductListModel *results() { return &m_results; }
    [[nodiscard]] static QString noResultsText();

    // The keyboard's search action or the search icon.
    Q_INVOKABLE void submit(const QString &text);

Q_SIGNALS:
    void stateChanged();

private:
    QCoro::Task<> search(QString text, quint64 ticket);

    bool m_searching = false;
    ProductListModel m_results;
    // Only the latest submit's answer is shown, whatever order the answers arrive in.
    quint64 m_ticket = 0;
};
