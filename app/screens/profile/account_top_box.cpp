/*
 * Reads the top box values from the user, wallet and contact maps; each read starts from default
 * fields and fills them with json::text and json::truthy.
 */
#include "screens/profile/account_top_box.h"

#include "core/web_picture.h"

AccountPerson AccountPerson::read(const Json &user)
{
    AccountPerson out;
    out.displayName = json::text(user, "display_name");
    out.username = json::text(user, "username");
    return out;
}

AccountWallet AccountWallet::read(const Json &wallet)
{
    AccountWallet out;
    out.shown = json::truthy(json::at(wallet, "wallet_activate"));
    out.icon = webPicture(json::text(wallet, "wallet_icon"));
    out.balance = json::text(wallet, "balance");
    // A wallet that is not shown is never in the menu, and a shown one is left out when
    // is_woowallet is true.
    out.inMenu = out.shown && !json::truthy(json::at(wallet, "is_woowallet"));
    return out;
}

AccountContact AccountContact::read(const Json &contactus)
{
    AccountContact out;
    out.shown = json::truthy(json::at(contactus, "contactus_activate"));
    out.icon = webPicture(json::text(contactus, "contactus_icon"));
    out.phone = json::text(contactus, "contactus_phone");
    return out;
}
