/*
 * Loads JSON test data from the :/fixtures/ resources. It spreads a start-up fixture over the app
 * root's home, auth and cart controllers through the same distribution function the splash uses.
 */
#include "fixtures.h"

#include "controllers/auth_controller.h"
#include "controllers/cart_controller.h"
#include "controllers/home_controller.h"
#include "core/config.h"
#include "root/app_root.h"
#include "screens/splash/startup_data.h"

#include <QFile>

Json loadFixture(const QString &name)
{
    QFile f(QStringLiteral(":/fixtures/") + name);
    if (!f.open(QIODevice::ReadOnly)) {
        // A missing fixture ends the test run at once; a file that does not parse gives an empty
        // object instead.
        qFatal("missing fixture %s", qPrintable(name));
    }
    return json::parse(f.readAll()).value_or(Json::object());
}

void applyStartupFixture(const AppRoot &root, const Json &data)
{
    // The splash's own distribution; short fixtures leave out the sign-in part.
    Json full = data.is_object() ? data : Json::object();
    // Data that is not an object becomes an object holding only empty "auth" and "user" entries.
    for (const char *key : {"auth", "user"}) {
        if (!full.contains(key)) {
            full[key] = Json::object();
        }
    }
    if (!distributeStartupData(std::move(full), root.home(), root.auth(), root.cart())) {
        qFatal("start-up fixture could not be applied");
    }
}
