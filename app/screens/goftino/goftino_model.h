#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// The live-chat page of the outside chat service for the shop's account, in a web view
// where the platform has one and in the browser otherwise.
class GoftinoModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString account READ account WRITE setAccount NOTIFY accountChanged)
    Q_PROPERTY(QUrl url READ url NOTIFY accountChanged)
    Q_PROPERTY(bool webView READ webView CONSTANT)

public:
    using QObject::QObject;

    [[nodiscard]] QString account() const { return m_account; }
    void setAccount(const QString &account);
    [[nodiscard]] QUrl url() const { return chatPage(m_account); }
    [[nodiscard]] bool webView() const;

    // Without a web view the page goes to the browser and the screen closes again.
    Q_INVOKABLE void start();

    // The service's address (the configured chat address, scheme, host and port) + "/c/" + account.
    [[nodiscard]] static QUrl chatPage(const QString &account);

Q_SIGNALS:
    void accountChanged();

private:
    QString m_account;
};
