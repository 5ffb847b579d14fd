#pragma once

#include <QString>

class SecretStore;

// Builds from before the brand file kept every shop's data in one folder and one keychain
// service, both named "Orvanta". A brand's first start takes them over, so an update neither
// signs the shopper out nor loses the kept start-up answer.
struct EarlierPlaces
{
    QString dataDir;
    QString keychainService;
};
[[nodiscard]] EarlierPlaces earlierPlaces();

// Moves `earlier` to `own` when the brand has no folder yet; true when it moved.
bool takeOverEarlierFolder(const QString &earlier, const QString &own);

// Moves `key` from the earlier keychain service to the brand's, unless the brand has its own.
void takeOverEarlierSecret(SecretStore &earlier, SecretStore &own, const QString &key);
