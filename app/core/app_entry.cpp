/*
 * Prepares fonts and the QML engine. loadFonts registers the bundled .woff faces once per process
 * and maps the shop's font name to a bundled face. prepareEngine gives an engine the resource
 * import path, the "icon" image provider and the network access factory.
 */
#include "core/app_entry.h"

#include "core/icon_provider.h"
#include "core/network_factory.h"

#include <QDir>
#include <QFontDatabase>
#include <QQmlEngine>

namespace orvanta {

void loadFonts()
{
    // Later calls return at once, so the fonts are never registered twice.
    static bool loaded = false;
    if (loaded) {
        return;
    }
    loaded = true;
    const QDir dir(QStringLiteral(":/Orvanta/fonts"));
    for (const QString &file : dir.entryList({QStringLiteral("*.woff")})) {
        QFontDatabase::addApplicationFont(dir.filePath(file));
    }
    // The shop names its Persian face "IranSans"; Vazirmatn stands in for it.
    QFont::insertSubstitution(QStringLiteral("IranSans"), QStringLiteral("Vazirmatn"));
}

void prepareEngine(QQmlEngine &engine)
{
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.addImageProvider(QStringLiteral("icon"), new IconProvider);
    engine.setNetworkAccessManagerFactory(new NetworkFactory);
}

} // namespace orvanta
