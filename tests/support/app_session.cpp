/*
 * Runs a test session of the whole app against its own demo shop, building each part in order and
 * tearing it down again. startShop creates the shop, a client pointed at it and a fresh AppRoot,
 * and loadApp then builds the QML engine on that root. close reverses this, handing off the engine
 * before replacing the root.
 */
#include "app_session.h"

#include "controllers/auth_controller.h"
#include "core/app_entry.h"
#include "core/navigator.h"
#include "item_tree.h"
#include "root/app_root.h"
#include "services/auth_service.h"
#include "services/http_client.h"

#include <QCoroTask>

#include <QQuickWindow>
#include <QTest>

AppSession::~AppSession()
{
    close();
}

bool AppSession::startShop(const QString &shopBinary, const QString &lang, const QStringList &shopOptions)
{
    m_shop = std::make_unique<DemoShop>(shopBinary, lang, shopOptions);
    if (!m_shop->start()) {
        return false;
    }
    // The client's address is the started shop's base plus the app's REST prefix, so it is only
    // built once the shop is up.
    m_client = std::make_unique<TestClient>(m_shop->base() + QStringLiteral("/wp-json/zentaro_app"));
    m_root = std::make_unique<AppRoot>();
    return true;
}



bool AppSession::loadApp()
{
    m_engine = std::make_unique<QQmlApplicationEngine>();
    orvanta::prepareEngine(*m_engine);
    root().attach(*m_engine);
    m_engine->load(QUrl(QStringLiteral("qrc:/Orvanta/qml/Main.qml")));
    const QList<QObject *> roots = m_engine->rootObjects();
    // Fails unless Main.qml produced exactly one root object and that object is a QQuickWindow.
    m_window = roots.size() == 1 ? qobject_cast<QQuickWindow *>(roots.first()) : nullptr;
    if (!m_window) {
        return false;
    }
    m_window->requestActivate();
    return QTest::qWaitForWindowActive(m_window)
        && QTest::qWaitFor([] { return Navigator::instance()->screens() == QStringList{QStringLiteral("HomeScreen")}; }, 15000);
}

bool AppSession::signIn(Fakes &fakes)
{
    // Blocks until the demo shopper's password check finishes; it fails on a missing result as
    // well as on a reply that is not ok.
    const Result r = QCoro::waitFor(AuthService::checkPass(QStringLiteral("09120000000"), QStringLiteral("demo1234")));
    if (!r || !r->ok()) {
        return false;
    }
    // Stores the returned user code in the fake preferences, then fills the auth controller, so
    // the app sees a signed-in user.
    fakes.preferences->setValue(QStringLiteral("user_code"), json::text(r->data(), "user_code"));
    root().auth().setUser(json::at(r->data(), "user"));
    root().auth().setIsLogin(true);
    return true;
}

void AppSession::close()
{
    if (m_engine) {
        // The engine goes before the root is replaced, because the views still use the root's
        // objects as singletons.
        closeEngine(m_engine.release());
    }
    m_window = nullptr;
    // Replaced with a fresh root, not cleared, so root() can still be dereferenced after close.
    m_root = std::make_unique<AppRoot>();
    m_shop.reset();
    m_client.reset();
}
