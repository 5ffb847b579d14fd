#pragma once

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// One of the shop's static pages (rules, questions and answers…): a title and a styled body.
class PageScreenModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int pageId READ pageId WRITE setPageId NOTIFY pageIdChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loaded)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)
    Q_PROPERTY(QString title READ title NOTIFY loaded)
    Q_PROPERTY(QString content READ content NOTIFY loaded)

public:
    explicit PageScreenModel(QObject *parent = nullptr);

    [[nodiscard]] int pageId() const { return m_pageId; }
    void setPageId(int id);
    [[nodiscard]] bool loading() const { return m_loading; }
    [[nodiscard]] bool refreshing() const { return m_refreshing; }
    [[nodiscard]] QString title() const { return m_title; }
    // Sanitized, styled rich text, set right to left.
    [[nodiscard]] QString content() const { return m_content; }

    // On opening and on pull-to-refresh.
    Q_INVOKABLE void getPageInfoReq();

    // The page styles: grey bordered table cells a third of the width each, airy paragraphs.
    [[nodiscard]] static QString pageCss();

Q_SIGNALS:
    void pageIdChanged();
    void loaded();
    void refreshingChanged();

private:
    QCoro::Task<> load();
    void setRefreshing(bool v);

    int m_pageId = 0;
    bool m_loading = true;
    bool m_refreshing = false;
    QString m_title;
    QString m_content;
};
