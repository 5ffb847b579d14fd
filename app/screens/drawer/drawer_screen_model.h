#pragma once

#include "controllers/home_controller.h"

#include <QColor>
#include <QObject>
#include <QStringList>
#include <QVector>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The side menu: a header with the signed-in user or a sign-in button, fixed entries to the
// main areas, the shop's own menu, sign-out when signed in and the shop's social links.
class DrawerScreenModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY userChanged)
    Q_PROPERTY(QString avatar READ avatar NOTIFY userChanged)
    Q_PROPERTY(QString displayName READ displayName NOTIFY userChanged)
    Q_PROPERTY(QString username READ username NOTIFY userChanged)
    Q_PROPERTY(QString headerImage READ headerImage CONSTANT)
    Q_PROPERTY(QColor headerText READ headerText CONSTANT)
    Q_PROPERTY(QString signInText READ signInText CONSTANT)
    Q_PROPERTY(QVariantList entries READ entries CONSTANT)
    Q_PROPERTY(QStringList menuEntries READ menuEntries CONSTANT)
    Q_PROPERTY(QString logoutText READ logoutText CONSTANT)
    Q_PROPERTY(QStringList socials READ socials CONSTANT)

public:
    explicit DrawerScreenModel(QObject *parent = nullptr);

    [[nodiscard]] static bool signedIn();
    // The user's picture, or the empty text for the built-in one.
    [[nodiscard]] static QString avatar();
    [[nodiscard]] static QString displayName();
    [[nodiscard]] static QString username();
    // The shop's header picture, or the empty text for the built-in one.
    [[nodiscard]] static QString headerImage();
    [[nodiscard]] static QColor headerText();
    [[nodiscard]] static QString signInText();
    // The fixed entries: {label, icon}; the ticket entry only when the shop runs tickets.
    // Every entry puts the menu away before it leads elsewhere.
    [[nodiscard]] QVariantList entries() const;
    [[nodiscard]] static QStringList menuEntries();
    [[nodiscard]] static QString logoutText();
    // Pictures of the social links, in order.
    [[nodiscard]] static QStringList socials();

    Q_INVOKABLE void openHeader() const;
    Q_INVOKABLE void openEntry(int index) const;
    Q_INVOKABLE static void openMenu(int index);
    Q_INVOKABLE static void openSocial(int index);
    Q_INVOKABLE static void signOut();

Q_SIGNALS:
    void userChanged();

private:
    struct Entry
    {
        const char *word;
        // None: the tab stays.
        std::optional<HomeController::Tab> tab;
        QString screen;
        QString icon;
    };
    QVector<Entry> m_entries;
};
