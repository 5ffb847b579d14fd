/*
 * Compares the built-in version's first three characters with the shop's app_ver, both read as
 * decimals.
 */
#include "screens/home/version_check.h"

bool isNewerVersion(const QString &builtIn, const Json &appVer)
{
    bool localOk = false;
    const double local = builtIn.left(3).toDouble(&localOk);
    bool remoteOk = false;
    const double remote = json::text(appVer).trimmed().toDouble(&remoteOk);
    // A built-in version that does not parse also yields false.
    return localOk && remoteOk && remote > local;
}
