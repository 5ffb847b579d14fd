#pragma once

#include "core/json.h"
#include "screens/common/screen_load.h"
#include "screens/profile/order_tiles.h"

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class AccountSummary;
class AuthController;
class HomeController;

// The account tab of a signed-in shopper: greeting, wallet and contact shortcuts, order
// counts by state, the shop's slider and offers, and the account menu.
class ProfileScreenModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AccountSummary *summary READ summary WRITE setSummary NOTIFY summaryChanged REQUIRED)
    Q_PROPERTY(AuthController *auth READ auth WRITE setAuth NOTIFY authChanged REQUIRED)
    Q_PROPERTY(HomeController *home READ home WRITE setHome NOTIFY homeChanged REQUIRED)
    // Follows the account summary's load: Failed once the first load got nothing (the view
    // offers a retry).
    Q_PROPERTY(ScreenLoad::State state READ state NOTIFY stateChanged)
    Q_PROPERTY(QString displayName READ displayName NOTIFY userChanged)
    Q_PROPERTY(QString username READ username NOTIFY userChanged)
    Q_PROPERTY(int faqPage READ faqPage NOTIFY homeChanged)
    Q_PROPERTY(bool walletShown READ walletShown NOTIFY walletChanged)
    Q_PROPERTY(QString walletIcon READ walletIcon NOTIFY walletChanged)
    Q_PROPERTY(QString balance READ balance NOTIFY walletChanged)
    Q_PROPERTY(bool contactShown READ contactShown NOTIFY summaryChanged)
    Q_PROPERTY(QString contactIcon READ contactIcon NOTIFY summaryChanged)
    // Four tiles in a fixed order.
    Q_PROPERTY(ValueRows *orderTiles READ orderTiles CONSTANT)
    Q_PROPERTY(QVariantList slides READ slides NOTIFY summaryChanged)
    Q_PROPERTY(qreal sliderHeight READ sliderHeight NOTIFY summaryChanged)
    Q_PROPERTY(bool offersShown READ offersShown NOTIFY summaryChanged)
    Q_PROPERTY(QVariantMap offers READ offers NOTIFY summaryChanged)
    Q_PROPERTY(QVariantList menu READ menu NOTIFY walletChanged)

public:
    enum MenuAction { EditProfile, Wallet, Orders, Notifications, Favorites, Tickets, SignOut };
    Q_ENUM(MenuAction)

    explicit ProfileScreenModel(QObject *parent = nullptr);

    [[nodiscard]] AccountSummary *summary() const { return m_summary; }
    void setSummary(AccountSummary *summary);

    [[nodiscard]] AuthController *auth() const { return m_auth; }
    void setAuth(AuthController *auth);

    [[nodiscard]] HomeController *home() const { return m_home; }
    void setHome(HomeController *home);

    [[nodiscard]] ScreenLoad::State state() const { return m_state; }
    [[nodiscard]] QString displayName() const;
    [[nodiscard]] QString username() const;
    // The shop's FAQ page id from start-up; 0 when it has none.
    [[nodiscard]] int faqPage() const;
    [[nodiscard]] bool walletShown() const;
    [[nodiscard]] QString walletIcon() const;
    [[nodiscard]] QString balance() const;
    [[nodiscard]] bool contactShown() const;
    [[nodiscard]] QString contactIcon() const;
    [[nodiscard]] RowsOf<OrderTile> *orderTiles() { return &m_orderTiles; }
    [[nodiscard]] QVariantList slides() const;
    [[nodiscard]] qreal sliderHeight() const;
    [[nodiscard]] bool offersShown() const;
    // A section map for the horizontal product list.
    [[nodiscard]] QVariantMap offers() const;
    // Rows in display order: action, label, icon.
    [[nodiscard]] QVariantList menu() const;

    // On opening (and again from the retry button).
    Q_INVOKABLE void start();
    Q_INVOKABLE void openMenu(int action);
    Q_INVOKABLE void callContact();
    Q_INVOKABLE void openFaq();

Q_SIGNALS:
    void authChanged();
    void homeChanged();
    void stateChanged();
    void userChanged();
    void walletChanged();
    void summaryChanged();
    void ordersChanged();

private:
    // A part of the summary, or an empty map while no summary is set.
    [[nodiscard]] const Json &part(const Json &(AccountSummary::*get)() const) const;
    [[nodiscard]] QVariantMap signedInUser() const;
    void setState(ScreenLoad::State s);
    void readOrderTiles();
    void onReturned();

    RowsOf<OrderTile> m_orderTiles;
    ScreenLoad::State m_state = ScreenLoad::Loading;
    HomeController *m_home = nullptr;
    AuthController *m_auth = nullptr;
    AccountSummary *m_summary = nullptr;
};
