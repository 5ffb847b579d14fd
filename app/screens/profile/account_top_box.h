#pragma once

#include "core/json.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The top box of the account page, read once from what arrived: the greeting from the signed-in
// person, the wallet and call shortcuts from the account summary. Fields the shop left out or
// sent malformed read as empty text or false.

// The person the greeting names.
class AccountPerson
{
    Q_GADGET
    QML_VALUE_TYPE(accountPerson)
    Q_PROPERTY(QString displayName MEMBER displayName)
    Q_PROPERTY(QString username MEMBER username)

public:
    [[nodiscard]] static AccountPerson read(const Json &user);

    QString displayName;
    QString username;
};

// The balance shortcut, from the summary's `wallet` map.
class AccountWallet
{
    Q_GADGET
    QML_VALUE_TYPE(accountWallet)
    Q_PROPERTY(bool shown MEMBER shown)
    // A web picture, or empty for none.
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QString balance MEMBER balance)

public:
    [[nodiscard]] static AccountWallet read(const Json &wallet);

    bool shown = false;
    QString icon;
    QString balance;
    // Whether the account menu lists the wallet: the shop's own wallet only, not WooWallet's.
    bool inMenu = false;
};

// The call shortcut, from the summary's `contactus` map.
class AccountContact
{
    Q_GADGET
    QML_VALUE_TYPE(accountContact)
    Q_PROPERTY(bool shown MEMBER shown)
    // A web picture, or empty for none.
    Q_PROPERTY(QString icon MEMBER icon)

public:
    [[nodiscard]] static AccountContact read(const Json &contactus);

    bool shown = false;
    QString icon;
    // What a tap dials; nothing when empty.
    QString phone;
};
