#include "screens/common/show_failure.h"

#include "core/config.h"
#include "core/helpers.h"

bool showFailure(const Result &r)
{
    if (!r && r.error().kind == TransportError::Insecure) {
        // The shop is set up with plain http on a public host: no network would help, so the
        // owner is told what is wrong instead of the shopper being told to go online.
        errorSnack(Config::isFa() ? QStringLiteral("آدرس فروشگاه امن نیست: اپلیکیشن فقط با https به آن وصل می‌شود.")
                                  : QStringLiteral("The shop's address is not secure: the app connects to it over https only."));
        return true;
    }
    if (!r && r.error().kind == TransportError::BadBody) {
        siteErrorSnack();
        return true;
    }
    if (!r) {
        transportFailureSnack();
        return true;
    }
    if (!r->ok()) {
        const QString text = r->failureText();
        errorSnack(text.isEmpty() ? word(QStringLiteral("site_error")) : text);
        return true;
    }
    return false;
}
