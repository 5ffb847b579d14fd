/*
 * Sends the start-up request: one POST to /splash carrying the API key, the stored user token, the
 * device token and three device texts, read as Variant::Boolean.
 */
#include "services/splash_service.h"

#include "services/api_request.h"

// Every field is always sent, so an empty default goes out as an empty field rather than being
// left out.
QCoro::Task<Result> SplashService::getInitDataApp(QString token, QString tokenDevice, QString androidVersion,
                                                  QString model, QString appVer)
{
    Form fields{{QStringLiteral("key"), api::apiKey()},
                {QStringLiteral("token"), token},
                {QStringLiteral("token_device"), tokenDevice},
                {QStringLiteral("android_version"), androidVersion},
                {QStringLiteral("model"), model},
                {QStringLiteral("app_ver"), appVer}};
    // The words table is not loaded yet, so the failure text is fixed.
    co_return co_await api::send(QStringLiteral("/splash"), std::move(fields), Variant::Boolean,
                                 FailureText::connectFixed());
}
