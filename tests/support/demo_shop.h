#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// The demo shop server as a child process on a free loopback port with a fresh database.
class DemoShop
{
public:
    // `options`: further command-line options of the server ("--web-checkout"…).
    explicit DemoShop(QString binary, QString lang = QStringLiteral("fa"), QStringList options = {});
    ~DemoShop();
    DemoShop(const DemoShop &) = delete;
    DemoShop &operator=(const DemoShop &) = delete;

    // Starts the server and waits until it accepts connections.
    bool start();

    [[nodiscard]] quint16 port() const { return m_port; }
    [[nodiscard]] QString base() const;
    [[nodiscard]] QString smsOutbox() const { return m_dir.filePath(QStringLiteral("sms-outbox.txt")); }
    // The last one-time code written for the given number; empty when there is none.
    [[nodiscard]] QString lastCodeFor(const QString &mobile) const;

private:
    QString m_binary;
    QString m_lang;
    QStringList m_options;
    QTemporaryDir m_dir;
    QProcess m_process;
    quint16 m_port = 0;
};
