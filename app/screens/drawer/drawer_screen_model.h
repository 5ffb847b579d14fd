#pragma once

#include "controllers/home_controller.h"
#include "core/routes.h"
#include "models/value_rows.h"

#include <QColor>
#include <QObject>
#include <QStringList>
#include <QVector>
#include <QtQml/qqmlregistration.h>
#include <optional>

class HomeController;
class AuthController;
class SideMenu;

// One line of the side menu's list.
struct DrawerRow
{
    QString label;
    QString iconName;
    // A line under it; none under the list's last line.
    bool divider = true;
    static auto fields()
    {
        return std::tuple{field("label", &DrawerRow::label), field("iconName", &DrawerRow::iconName),
                          field("divider", &DrawerRow::divider)};
    }
};

// The side menu: a header with the signed-in user or a sign-in button, fixed entries to the
// main areas, the shop's own menu, sign-out when signed in and the shop's social links.
class DrawerScreenModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(HomeController *home READ home WRITE setHome NOTIFY homeChanged REQUIRED)
    Q_PROPERTY(AuthController *auth READ auth WRITE setAuth NOTIFY authChanged REQUIRED)
    Q_PROPERTY(SideMenu *sideMenu READ sideMenu WRITE setSideMenu NOTIFY sideMenuChanged REQUIRED)
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY userChanged)
    Q_PROPERTY(QString avatar READ avatar NOTIFY userChanged)
    Q_PROPERTY(QString displayName READ displayName NOTIFY userChanged)
    Q_PROPERTY(QString username READ username NOTIFY userChanged)
    Q_PROPERTY(QString headerImage READ headerImage NOTIFY homeChanged)
    Q_PROPERTY(QColor headerText READ headerText NOTIFY homeChanged)
    Q_PROPERTY(QString signInText READ signInText CONSTANT)
    // The fixed entries, the shop's menu, then sign-out for a signed-in shopper.
    Q_PROPERTY(ValueRows *rows READ rows CONSTANT)
    Q_PROPERTY(QStringList socials READ socials NOTIFY homeChanged)

public:
    explicit DrawerScreenModel(QObject *parent = nullptr);

    [[nodiscard]] HomeController *home() const { return m_home; }
    void setHome(HomeController *home);

    [[nodiscard]] AuthController *auth() const { return m_auth; }
    void setAuth(AuthController *auth);

    [[nodiscard]] SideMenu *sideMenu() const { return m_sideMenu; }
    void setSideMenu(SideMenu *sideMenu);

    [[nodiscard]] bool signedIn() const;
    // The user's picture, or the empty text for the built-in one.
    [[nodiscard]] QString avatar() const;
    [[nodiscard]] QString displayName() const;
    [[nodiscard]] QString username() const;
    // The shop's header picture, or the empty text for the built-in one.
    [[nodiscard]] QString headerImage() const;
    [[nodiscard]] QColor headerText() const;
    [[nodiscard]] QString signInText() const;
    [[nodiscard]] RowsOf<DrawerRow> *rows() { return &m_rows; }
    // The shop's own menu's titles, in order.
    [[nodiscard]] QStringList menuEntries() const;
    // Pictures of the social links, in order.
    [[nodiscard]] QStringList socials() const;

    Q_INVOKABLE void openHeader() const;
    // A line of `rows`: every one puts the menu away before it leads elsewhere.
    Q_INVOKABLE void activate(int row) const;
    // The fixed entries; the ticket entry only when the shop runs tickets.
    Q_INVOKABLE void openEntry(int index) const;
    Q_INVOKABLE void openMenu(int index) const;
    Q_INVOKABLE void openSocial(int index) const;
    Q_INVOKABLE void signOut() const;

Q_SIGNALS:
    void homeChanged();
    void authChanged();
    void sideMenuChanged();
    void userChanged();

private:
    // The signed-in person's map; empty while no AuthController is set.
    [[nodiscard]] const Json &user() const;
    // Puts the menu away before an entry leads elsewhere.
    void closeMenu() const;
    void refreshRows();

    struct Entry
    {
        const char *word;
        // None: the tab stays.
        std::optional<HomeController::Tab> tab;
        Screen screen;
        QString icon;
    };
    QVector<Entry> m_entries;
    RowsOf<DrawerRow> m_rows;
    SideMenu *m_sideMenu = nullptr;
    AuthController *m_auth = nullptr;
    HomeController *m_home = nullptr;
};
