#pragma once

#include "platform/preferences.h"

#include <QHash>
#include <memory>

// Where the user token goes when a keychain service runs.
class SecretStore
{
public:
    virtual ~SecretStore() = default;
    [[nodiscard]] virtual std::optional<QString> read(const QString &key) = 0;
    virtual bool write(const QString &key, const QString &value) = 0;
    virtual void remove(const QString &key) = 0;
};

// The system keychain through qtkeychain, never with its plain-text fallback.
class KeychainSecretStore : public SecretStore
{
public:
    // Null when no keychain service answers.
    static std::unique_ptr<SecretStore> probe();
    // One service per brand: the application name, which is the brand's id.
    [[nodiscard]] static QString service();

    explicit KeychainSecretStore(QString name = service());

    std::optional<QString> read(const QString &key) override;
    bool write(const QString &key, const QString &value) override;
    void remove(const QString &key) override;

private:
    QString m_service;
};

// Preferences in a JSON file only its owner may read (0600 inside 0700); `user_code` lives in
// the keychain instead when one runs.
class DesktopPreferences : public Preferences
{
public:
    static std::unique_ptr<DesktopPreferences> open(const QString &dir, std::unique_ptr<SecretStore> secrets);

    std::optional<QString> value(const QString &key) const override;
    void setValue(const QString &key, const QString &value) override;
    void remove(const QString &key) override;

    [[nodiscard]] QString filePath() const { return m_file; }

private:
    DesktopPreferences(QString file, std::unique_ptr<SecretStore> secrets);
    [[nodiscard]] bool isSecret(const QString &key) const;
    void save() const;

    QString m_file;
    std::unique_ptr<SecretStore> m_secrets;
    QHash<QString, QString> m_values;
};
