/*
 * Keeps string preferences in memory, backed by an owner-only JSON file, and keeps user_code in
 * the system keychain when probe() finds one that answers. Each keychain call is a blocking wait
 * of at most three seconds. The constructor loads the file, moves a file-held user_code into the
 * keychain and reads it back into memory. value() then answers from memory only. setValue() and
 * remove() update memory and, for user_code, the keychain, then rewrite the file without the
 * token.
 */
#include "desktop_preferences.h"

#include "bounded_wait.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <qt6keychain/keychain.h>

namespace {
const QString kUserCode = QStringLiteral("user_code");

constexpr int kKeychainWaitMs = 3000;

// qtkeychain only works asynchronously; preferences are read synchronously by every request,
// so each keychain call is waited for here, bounded. A call that ran out of time failed.
template<class Job>
bool runJob(Job &job)
{
    // The job lives on the stack, so it must not delete itself when finished.
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    return finishedWithin(job, &QKeychain::Job::finished, kKeychainWaitMs, [&] { job.start(); })
        && job.error() == QKeychain::NoError;
}
} // namespace

QString KeychainSecretStore::service()
{
    return QCoreApplication::applicationName();
}

KeychainSecretStore::KeychainSecretStore(QString name)
    : m_service(std::move(name))
{
}

std::unique_ptr<SecretStore> KeychainSecretStore::probe()
{
    QKeychain::ReadPasswordJob job(service());
    job.setKey(QStringLiteral("probe"));
    // A missing entry still proves a working keychain; one that does not answer in time does not.
    if (runJob(job) || job.error() == QKeychain::EntryNotFound) {
        return std::make_unique<KeychainSecretStore>();
    }
    return nullptr;
}

std::optional<QString> KeychainSecretStore::read(const QString &key)
{
    QKeychain::ReadPasswordJob job(m_service);
    job.setKey(key);
    if (!runJob(job)) {
        return std::nullopt;
    }
    return job.textData();
}

bool KeychainSecretStore::write(const QString &key, const QString &value)
{
    QKeychain::WritePasswordJob job(m_service);
    job.setKey(key);
    job.setTextData(value);
    return runJob(job);
}

void KeychainSecretStore::remove(const QString &key)
{
    QKeychain::DeletePasswordJob job(m_service);
    job.setKey(key);
    runJob(job);
}

std::unique_ptr<DesktopPreferences> DesktopPreferences::open(const QString &dir, std::unique_ptr<SecretStore> secrets)
{
    QDir().mkpath(dir);
    // Setting 0700 after mkpath also tightens a folder that already existed.
    QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return std::unique_ptr<DesktopPreferences>(
        new DesktopPreferences(QDir(dir).filePath(QStringLiteral("preferences.json")), std::move(secrets)));
}

DesktopPreferences::DesktopPreferences(QString file, std::unique_ptr<SecretStore> secrets)
    : m_file(std::move(file))
    , m_secrets(std::move(secrets))
{
    QFile f(m_file);
    if (f.open(QIODevice::ReadOnly)) {
        // A missing or unparsable file yields an empty object; non-string values are dropped and
        // so vanish at the next save.
        const QJsonObject obj = QJsonDocument::fromJson(f.readAll()).object();
        for (auto it = obj.begin(); it != obj.end(); ++it) {
            if (it.value().isString()) {
                m_values.insert(it.key(), it.value().toString());
            }
        }
    }
    if (m_secrets) {
        // A token written before the keychain ran moves into it.
        if (m_values.contains(kUserCode) && m_secrets->write(kUserCode, m_values.value(kUserCode))) {
            m_values.remove(kUserCode);
            // The file rewrite drops the token; the keychain now holds it.
            save();
        }
        // Read after the move so the freshly written token is the one kept in memory.
        if (auto token = m_secrets->read(kUserCode)) {
            m_values.insert(kUserCode, *token);
        }
    }
}

bool DesktopPreferences::isSecret(const QString &key) const
{
    // Only user_code is secret, and only while a keychain store is held; once that is reset, the
    // token goes to the file.
    return m_secrets && key == kUserCode;
}

std::optional<QString> DesktopPreferences::value(const QString &key) const
{
    const auto it = m_values.constFind(key);
    if (it == m_values.constEnd()) {
        return std::nullopt;
    }
    return *it;
}

void DesktopPreferences::setValue(const QString &key, const QString &value)
{
    m_values.insert(key, value);
    // On a successful keychain write the file is not rewritten, since save() would leave the token
    // out anyway.
    if (isSecret(key) && m_secrets->write(key, value)) {
        return;
    }
    if (isSecret(key)) {
        // The keychain went away: keep the token only in the owner-only file.
        m_secrets.reset();
    }
    save();
}

void DesktopPreferences::remove(const QString &key)
{
    m_values.remove(key);
    if (isSecret(key)) {
        m_secrets->remove(key);
    }
    save();
}

// Writes every non-secret value as compact JSON through QSaveFile, so the old file stays until
// commit(); if the file cannot open, the change stays in memory only.
void DesktopPreferences::save() const
{
    QJsonObject obj;
    for (auto it = m_values.constBegin(); it != m_values.constEnd(); ++it) {
        if (!isSecret(it.key())) {
            obj.insert(it.key(), it.value());
        }
    }
    QSaveFile f(m_file);
    if (!f.open(QIODevice::WriteOnly)) {
        return;
    }
    // Owner-only before any byte is written.
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    f.write(QJsonDocument(obj).toJson(QJsonDocument::Compact));
    f.commit();
}
