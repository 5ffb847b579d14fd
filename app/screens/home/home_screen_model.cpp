#include "screens/home/home_screen_model.h"

#include "controllers/auth_controller.h"
#include "controllers/home_controller.h"
#include "core/config.h"
#include "core/locator.h"
#include "core/navigator.h"
#include "core/snack.h"
#include "models/rich_text.h"
#include "platform/platform.h"
#include "platform/platform_services.h"
#include "screens/goftino/goftino_model.h"
#include "screens/home/incoming_links.h"
#include "screens/home/version_check.h"
#include "screens/splash/shop_start.h"

#include <QGuiApplication>
#include <QInputMethod>

namespace {
HomeController *home()
{
    return Locator::get<HomeController>();
}

const QString kSignIn = QStringLiteral("AuthScreen");
} // namespace

HomeScreenModel::HomeScreenModel(QObject *parent)
    : QObject(parent)
{
    decideTabs();
    connect(Locator::get<ShopStart>(), &ShopStart::spread, this, &HomeScreenModel::followShop);
    m_backWindow.setSingleShot(true);
    m_backWindow.setInterval(kBackWindowMs);
    connect(&m_backWindow, &QTimer::timeout, this, &HomeScreenModel::backHintChanged);
}

void HomeScreenModel::decideTabs()
{
    // Signing in or out pushes a fresh home screen; only the shop's own answer, arriving after
    // the stored one, changes the tabs of this one.
    const auto *auth = Locator::get<AuthController>();
    m_shopOpen = !auth->requireAuthApp() || auth->isLogin();
    m_tabs = {m_shopOpen ? QStringLiteral("FrontScreen") : kSignIn,
              m_shopOpen ? QStringLiteral("CategoriesScreen") : kSignIn,
              auth->isLogin() ? QStringLiteral("CartScreen") : kSignIn, kSignIn};
}

void HomeScreenModel::followShop()
{
    decideTabs();
    Q_EMIT shopChanged();
    if (m_started && !m_versionChecked && Locator::get<ShopStart>()->source() == ShopStart::Fresh) {
        checkVersion();
    }
}

QString HomeScreenModel::updateTitle() const
{
    return home()->word(QStringLiteral("title_new_app"));
}

QString HomeScreenModel::updateBody() const
{
    return sanitizeRichText(json::text(home()->app(), "app_desc"));
}

QString HomeScreenModel::updateLinkTitle() const
{
    return json::text(home()->app(), "app_link_title");
}

bool HomeScreenModel::closeApp() const
{
    return json::truthy(json::at(home()->app(), "close_app"));
}

QString HomeScreenModel::secondButtonText() const
{
    return home()->word(closeApp() ? QStringLiteral("app_close") : QStringLiteral("continue"));
}

QStringList HomeScreenModel::tabLabels() const
{
    return {home()->word(QStringLiteral("home_text")), home()->word(QStringLiteral("categories")),
            home()->word(QStringLiteral("cart")), home()->word(QStringLiteral("profile_text"))};
}

bool HomeScreenModel::showChat() const
{
    return json::truthy(json::at(home()->settings(), "activate_goftino"));
}

bool HomeScreenModel::chatAtEnd() const
{
    return json::text(home()->settings(), "goftino_x") == QLatin1String("left");
}

QString HomeScreenModel::backHintText() const
{
    return home()->word(QStringLiteral("d_back"));
}

void HomeScreenModel::start()
{
    Platform::systemChrome().setSystemBarsVisible(true);
    Platform::systemChrome().setStatusBarColor(Config::mainColor());
    m_started = true;
    // Whether an update is required is the shop's word of today, never the stored one: the
    // shop as last seen shows until its own answer says.
    if (Locator::get<ShopStart>()->source() == ShopStart::Stored) {
        setAppCheck(false, false);
    } else {
        checkVersion();
    }
    IncomingLinks::instance()->homeIsUp();
}

void HomeScreenModel::checkVersion()
{
    m_versionChecked = true;
    const bool newer = isNewerVersion(PlatformServices::packageVersion(), json::at(home()->app(), "app_ver"));
    setAppCheck(newer, newer);
}

void HomeScreenModel::openUpdateLink()
{
    // The store app rather than a browser; when it cannot be opened the dialog just stays.
    PlatformServices::openUrl(QUrl(json::text(home()->app(), "app_link")), true);
}

void HomeScreenModel::secondButton()
{
    if (!m_updateDialog) {
        return;
    }
    if (closeApp()) {
        PlatformServices::quit();
        return;
    }
    setAppCheck(false, false);
}

void HomeScreenModel::selectTab(int index)
{
    if (index >= 0 && index < m_tabs.size()) {
        home()->setTab(HomeController::Tab(index));
    }
}

void HomeScreenModel::openChat()
{
    const QString account = json::text(home()->settings(), "goftino");
    if (PlatformServices::webViewAvailable()) {
        Navigator::instance()->push(QStringLiteral("Goftino"), {{QStringLiteral("id"), account}});
    } else {
        PlatformServices::openUrl(GoftinoModel::chatPage(account));
    }
}

void HomeScreenModel::hideKeyboard()
{
    QGuiApplication::inputMethod()->hide();
}

bool HomeScreenModel::back()
{
    if (home()->tab() != HomeController::Tab::Home) {
        home()->setTab(HomeController::Tab::Home);
        return true;
    }
    if (m_backWindow.isActive()) {
        m_backWindow.stop();
        PlatformServices::quit();
        return true;
    }
    m_backWindow.start();
    Q_EMIT backHintChanged();
    Snack::instance()->show(Snack::Hint, QString(), backHintText());
    return true;
}

void HomeScreenModel::setAppCheck(bool check, bool dialog)
{
    m_appCheck = check;
    m_updateDialog = dialog;
    Q_EMIT appCheckChanged();
}
