#pragma once

#include "screens/common/screen_load.h"

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// One of the shop's static pages (rules, questions and answers…): a title and a styled body.
class PageScreenModel : public ScreenLoad
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int pageId READ pageId WRITE setPageId NOTIFY pageIdChanged)
    Q_PROPERTY(QString title READ title NOTIFY loaded)
    Q_PROPERTY(QString content READ content NOTIFY loaded)

public:
    explicit PageScreenModel(QObject *parent = nullptr);

    [[nodiscard]] int pageId() const { return m_pageId; }
    void setPageId(int id);
    [[nodiscard]] QString title() const { return m_title; }
    // Sanitized, styled rich text, set right to left.
    [[nodiscard]] QString content() const { return m_content; }

Q_SIGNALS:
    void pageIdChanged();
    void loaded();

private:
    QCoro::Task<bool> fetch() override;

    int m_pageId = 0;
    QString m_title;
    QString m_content;
};
