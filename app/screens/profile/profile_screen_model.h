#pragma once

#include "core/json.h"
#include "models/card_strip.h"
#include "screens/common/screen_load.h"
#include "screens/profile/account_slides.h"
#include "screens/profile/account_top_box.h"
#include "screens/profile/order_tiles.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class AccountSummary;
class AuthController;
class HomeController;

// One line of the account menu.
struct AccountMenuLine
{
    // Where it leads: a ProfileScreenModel::MenuAction.
    int action = 0;
    QString label;
    QString iconName;
    // A line under it; none under the menu's last line.
    bool divider = true;
    static auto fields()
    {
        return std::tuple{field("action", &AccountMenuLine::action), field("label", &AccountMenuLine::label),
                          field("iconName", &AccountMenuLine::iconName), field("divider", &AccountMenuLine::divider)};
    }
};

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
    Q_PROPERTY(AccountPerson person READ person NOTIFY userChanged)
    Q_PROPERTY(int faqPage READ faqPage NOTIFY homeChanged)
    Q_PROPERTY(AccountWallet wallet READ wallet NOTIFY walletChanged)
    Q_PROPERTY(AccountContact contact READ contact NOTIFY summaryChanged)
    // Four tiles in a fixed order.
    Q_PROPERTY(ValueRows *orderTiles READ orderTiles CONSTANT)
    // A tap on a slide is `openSlide(index)`.
    Q_PROPERTY(ValueRows *slides READ slides CONSTANT)
    Q_PROPERTY(qreal sliderHeight READ sliderHeight NOTIFY summaryChanged)
    Q_PROPERTY(bool offersShown READ offersShown NOTIFY summaryChanged)
    // Titled by the shop, linked to no category.
    Q_PROPERTY(CardStrip *offers READ offers CONSTANT)
    // In display order; a tap on a line is `activate(index)`.
    Q_PROPERTY(ValueRows *menu READ menu CONSTANT)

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
    [[nodiscard]] const AccountPerson &person() const { return m_person; }
    // The shop's FAQ page id from start-up; 0 when it has none.
    [[nodiscard]] int faqPage() const;
    [[nodiscard]] const AccountWallet &wallet() const { return m_wallet; }
    [[nodiscard]] const AccountContact &contact() const { return m_contact; }
    [[nodiscard]] RowsOf<OrderTile> *orderTiles() { return &m_orderTiles; }
    [[nodiscard]] RowsOf<AccountSlide> *slides() { return &m_slides; }
    [[nodiscard]] qreal sliderHeight() const;
    [[nodiscard]] bool offersShown() const;
    [[nodiscard]] CardStrip *offers() { return &m_offers; }
    [[nodiscard]] RowsOf<AccountMenuLine> *menu() { return &m_menu; }

    // On opening (and again from the retry button).
    Q_INVOKABLE void start();
    // A line of `menu`.
    Q_INVOKABLE void activate(int line);
    Q_INVOKABLE void openMenu(int action);
    // A slide of `slides`: where the shop's link leads.
    Q_INVOKABLE void openSlide(int index) const;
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
    void setState(ScreenLoad::State s);
    // Each reads its part of what arrived, then says so.
    void readPerson();
    void readWallet();
    void readSummary();
    void readOrderTiles();
    // From the wallet and the shop's settings.
    void readMenu();
    void onReturned();

    AccountPerson m_person;
    AccountWallet m_wallet;
    AccountContact m_contact;
    RowsOf<OrderTile> m_orderTiles;
    RowsOf<AccountSlide> m_slides;
    RowsOf<AccountMenuLine> m_menu;
    CardStrip m_offers;
    ScreenLoad::State m_state = ScreenLoad::Loading;
    HomeController *m_home = nullptr;
    AuthController *m_auth = nullptr;
    AccountSummary *m_summary = nullptr;
};
