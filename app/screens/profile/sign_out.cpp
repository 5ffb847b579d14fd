/*
 * Clears the stored "user_code" preference, then marks the auth controller signed out and the
 * account summary unloaded.
 */
#include "screens/profile/sign_out.h"

#include "controllers/auth_controller.h"
#include "controllers/myaccount_controller.h"
#include "core/locator.h"
#include "platform/platform.h"

void signOut()
{
    Platform::preferences().remove(QStringLiteral("user_code"));
    Locator::get<AuthController>()->setIsLogin(false);
    Locator::get<MyAccountController>()->setLoaded(false);
}
