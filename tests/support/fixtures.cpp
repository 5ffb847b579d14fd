#include "fixtures.h"

#include "controllers/home_controller.h"
#include "core/config.h"
#include "core/locator.h"

#include <QFile>

Json loadFixture(const QString &name)
{
    QFile f(QStringLiteral(ORVANTA_FIXTURES "/") + name);
    if (!f.open(QIODevice::ReadOnly)) {
        qFatal("missing fixture %s", qPrintable(name));
    }
    return json::parse(f.readAll()).value_or(Json::object());
}

void applyStartupFixture(const Json &data)
{
    auto *home = Locator::get<HomeController>();
    home->words = json::at(data, "words");
    home->colors = json::at(data, "colors");
    home->settings = json::at(data, "settings");
    home->app = json::at(data, "app");
    home->media = json::at(data, "media");
    const Json &fa = json::at(home->settings, "is_fa");
    Config::setIsFa(fa.is_null() || json::truthy(fa));
    home->notifyStartupData();
}
