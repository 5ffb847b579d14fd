/*
 * Stores and reloads the last good start-up and categories answers as JSON files in one folder.
 * save wraps the data with the format number and the current shop address, then writes it through
 * QSaveFile. load returns the data only when the size, format, shop and data shape all check out,
 * and nullopt otherwise. shop() ties each file to whichever HttpClient is installed, so an answer
 * saved under one base is not read under another. shareable drops per-user keys from an answer's
 * top level.
 */
#include "services/startup_store.h"

#include "core/log.h"
#include "services/http_client.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace {
// The static is made on first use; while it is empty, there is no override.
QString &folderOverride()
{
    static QString dir;
    return dir;
}

const char *fileName(StartupStore::Kind kind)
{
    return kind == StartupStore::Startup ? "startup.json" : "categories.json";
}
} // namespace

QString StartupStore::folder()
{
    const QString &own = folderOverride();
    // An empty override falls back to the platform's AppDataLocation.
    return own.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) : own;
}

void StartupStore::setFolder(const QString &dir)
{
    folderOverride() = dir;
}

QString StartupStore::filePath(Kind kind)
{
    return QDir(folder()).filePath(QString::fromLatin1(fileName(kind)));
}

QString StartupStore::shop()
{
    const HttpClient *client = HttpClient::installed();
    // With no client installed, the default base is used.
    return client ? client->baseUrl() : HttpClient::defaultBase();
}

std::optional<Json> StartupStore::load(Kind kind)
{
    QFile file(filePath(kind));
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    // Checked before readAll, so an oversized file is never read into memory.
    if (file.size() > kMaxBytes) {
        qCInfo(lcStartup) << "stored answer ignored: too large";
        return std::nullopt;
    }
    const std::optional<Json> whole = json::parse(file.readAll());
    const char *why = nullptr;
    if (!whole || !whole->is_object()) {
        why = "unreadable";
    } else if (json::at(*whole, "format") != Json(kFormat)) {
        why = "of another format";
    } else if (json::text(*whole, "shop") != shop()) {
        why = "of another shop";
    } else if (!json::at(*whole, "data").is_object() && !json::at(*whole, "data").is_array()) {
        why = "without data";
    }
    if (why) {
        qCInfo(lcStartup) << "stored answer ignored:" << why;
        return std::nullopt;
    }
    return json::at(*whole, "data");
}

bool StartupStore::save(Kind kind, const Json &data)
{
    const QString dir = folder();
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(dir)) {
        return false;
    }
    // Restricts the folder to owner read, write and search on every save.
    QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const Json whole{{"format", kFormat}, {"shop", shop().toStdString()}, {"data", data}};
    QSaveFile file(filePath(kind));
    // Private from the first byte: the temporary file is made 0600 before anything is written.
    if (!file.open(QIODevice::WriteOnly)
        || !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        return false;
    }
    file.write(QByteArray::fromStdString(whole.dump()));
    // commit replaces the target only if every write succeeded; otherwise the previous file stays
    // as it was.
    const bool ok = file.commit();
    if (!ok) {
        qCInfo(lcStartup) << "stored answer not written:" << file.errorString();
    }
    return ok;
}

Json StartupStore::shareable(Json data)
{
    if (!data.is_object()) {
        return data;
    }
    // Erasing takes the iterator that erase returns, so no key is skipped.
    for (auto it = data.begin(); it != data.end();) {
        const std::string &key = it.key();
        // This is a substring match, so keys such as token_device or user_token are dropped as
        // well as token itself.
        if (key == "user" || key == "total_cart" || key.find("token") != std::string::npos) {
            it = data.erase(it);
        } else {
            ++it;
        }
    }
    return data;
}
