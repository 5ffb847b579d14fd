/*
 * Locates the data folder and keychain service that earlier builds kept under one fixed name. It
 * moves their contents to the current brand's places and never replaces anything the brand already
 * has.
 */
#include "earlier_data.h"

#include "desktop_preferences.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

EarlierPlaces earlierPlaces()
{
    const QString name = QStringLiteral("Orvanta");
    // Organisation and application were both "Orvanta": <data>/Orvanta/Orvanta.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return {QDir(data).filePath(name + QLatin1Char('/') + name), name};
}

bool takeOverEarlierFolder(const QString &earlier, const QString &own)
{
    // Nothing moves when the earlier path is empty, the own path already exists, or the earlier
    // path is not a folder.
    if (earlier.isEmpty() || QFileInfo::exists(own) || !QFileInfo(earlier).isDir()) {
        return false;
    }
    const QFileInfo target(own);
    QDir().mkpath(target.absolutePath());
    if (!QDir().rename(earlier, own)) {
        return false;
    }
    // The organisation folder held only this one; an empty one is litter.
    QDir().rmdir(QFileInfo(earlier).absolutePath());
    return true;
}

void takeOverEarlierSecret(SecretStore &earlier, SecretStore &own, const QString &key)
{
    // A failed read of the own store counts as absent, the same as a missing entry.
    if (own.read(key).has_value()) {
        return;
    }
    const std::optional<QString> value = earlier.read(key);
    if (value && own.write(key, *value)) {
        // The earlier copy is removed only after the new write succeeded.
        earlier.remove(key);
    }
}
