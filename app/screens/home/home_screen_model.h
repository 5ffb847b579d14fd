#pragma once

#include "core/json.h"
#include "core/routes.h"

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class HomeController;
class AuthController;
class ShopStart;
class IncomingLinks;

// The main screen after the splash: four tabs fixed when it is created (and again when the
// shop's own answer replaces the stored one), the version check that may hold the shopper on
// an update dialog, the live-chat button and the back button.
class HomeScreenModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(HomeController *home READ home WRITE setHome NOTIFY homeChanged REQUIRED)
    Q_PROPERTY(AuthController *auth READ auth WRITE setAuth NOTIFY authChanged REQUIRED)
    Q_PROPERTY(ShopStart *shopStart READ shopStart WRITE setShopStart NOTIFY shopStartChanged REQUIRED)
    Q_PROPERTY(IncomingLinks *links READ links WRITE setLinks NOTIFY linksChanged REQUIRED)
    Q_PROPERTY(bool appCheck READ appCheck NOTIFY appCheckChanged)
    Q_PROPERTY(bool updateDialog READ updateDialog NOTIFY appCheckChanged)
    Q_PROPERTY(QString updateTitle READ updateTitle NOTIFY shopChanged)
    Q_PROPERTY(QString updateBody READ updateBody NOTIFY shopChanged)
    Q_PROPERTY(QString updateLinkTitle READ updateLinkTitle NOTIFY shopChanged)
    Q_PROPERTY(QString secondButtonText READ secondButtonText NOTIFY shopChanged)
    // The file each tab shows.
    Q_PROPERTY(QList<QUrl> tabFiles READ tabFiles NOTIFY shopChanged)
    Q_PROPERTY(QStringList tabLabels READ tabLabels NOTIFY shopChanged)
    Q_PROPERTY(bool shopOpen READ shopOpen NOTIFY shopChanged)
    Q_PROPERTY(bool showChat READ showChat NOTIFY shopChanged)
    Q_PROPERTY(bool chatAtEnd READ chatAtEnd NOTIFY shopChanged)
    Q_PROPERTY(bool backHint READ backHint NOTIFY backHintChanged)
    Q_PROPERTY(QString backHintText READ backHintText NOTIFY shopChanged)

public:
    explicit HomeScreenModel(QObject *parent = nullptr);

    [[nodiscard]] HomeController *home() const { return m_home; }
    void setHome(HomeController *home);

    [[nodiscard]] AuthController *auth() const { return m_auth; }
    void setAuth(AuthController *auth);

    [[nodiscard]] ShopStart *shopStart() const { return m_shopStart; }
    void setShopStart(ShopStart *shopStart);

    [[nodiscard]] IncomingLinks *links() const { return m_links; }
    void setLinks(IncomingLinks *links);

    [[nodiscard]] bool appCheck() const { return m_appCheck; }
    [[nodiscard]] bool updateDialog() const { return m_updateDialog; }
    [[nodiscard]] QString updateTitle() const;
    [[nodiscard]] QString updateBody() const;
    [[nodiscard]] QString updateLinkTitle() const;
    [[nodiscard]] bool closeApp() const;
    [[nodiscard]] QString secondButtonText() const;
    [[nodiscard]] const QList<Screen> &tabs() const { return m_tabs; }
    [[nodiscard]] QList<QUrl> tabFiles() const;
    [[nodiscard]] QStringList tabLabels() const;
    [[nodiscard]] bool shopOpen() const { return m_shopOpen; }
    [[nodiscard]] bool showChat() const;
    [[nodiscard]] bool chatAtEnd() const;
    [[nodiscard]] bool backHint() const { return m_backWindow.isActive(); }
    [[nodiscard]] QString backHintText() const;

    // System bars back on, then the version check.
    Q_INVOKABLE void start();
    Q_INVOKABLE void openUpdateLink();
    // "Continue" lets the shopper in; "close" (when the shop demands the update) quits.
    Q_INVOKABLE void secondButton();
    Q_INVOKABLE void selectTab(int index);
    Q_INVOKABLE void openChat();
    // A tap outside an input field puts the keyboard away.
    Q_INVOKABLE static void hideKeyboard();
    // True when the home screen dealt with the back button itself.
    Q_INVOKABLE bool back();

    static constexpr int kBackWindowMs = 2000;

Q_SIGNALS:
    void homeChanged();
    void authChanged();
    void shopStartChanged();
    void linksChanged();
    void appCheckChanged();
    void backHintChanged();
    void shopChanged();

private:
    // The start-up answer's parts, empty while no HomeController is set.
    [[nodiscard]] QString shopWord(const QString &key) const;
    [[nodiscard]] const Json &shopApp() const;
    [[nodiscard]] const Json &shopSettings() const;
    void setAppCheck(bool check, bool dialog);
    void decideTabs();
    void followShop();
    void checkVersion();

    QList<Screen> m_tabs;
    bool m_shopOpen = false;
    bool m_appCheck = true;
    bool m_updateDialog = false;
    QTimer m_backWindow;
    bool m_started = false;
    bool m_versionChecked = false;
    IncomingLinks *m_links = nullptr;
    ShopStart *m_shopStart = nullptr;
    AuthController *m_auth = nullptr;
    HomeController *m_home = nullptr;
};
