/*
 * Builds the form for each sign-in, registration, one-time-code and profile operation and posts
 * it, mostly through the local `send`. Every operation reads its answer in the DataPresent
 * variant: success needs a non-null `data`, and a null or missing `data` gives a failure carrying
 * the server's `message`. A non-200 status gives the "error_internet" word instead. The API key
 * and device token are read from preferences while each form is built, so a token stored
 * mid-session is used by the next request. Each form keeps its field order as written, and that
 * order differs between operations.
 */
#include "services/auth_service.h"

namespace {

// Only the word key is stored here; the table lookup happens when a non-200 answer is turned into
// a failure envelope.
const FailureText kFailure = FailureText::word("error_internet");

// Fixes the variant and the failure word, so each operation only supplies its path and fields.
QCoro::Task<Result> send(QString path, Form fields)
{
    return api::send(std::move(path), std::move(fields), Variant::DataPresent, kFailure);
}

QString key()
{
    return api::apiKey();
}

// The sign-in flow reads the method beside `data`: a text, or the empty text.
Result addMethod(Result result, const Json &rest)
{
    // A transport error or a failure envelope passes through unchanged, so `method` is added only
    // beside a non-null `data`.
    if (result && result->ok()) {
        result->set("method", json::text(rest, "method").toStdString());
    }
    return result;
}

} // namespace

QCoro::Task<Result> AuthService::checkUser(QString username)
{
    Form fields{{QStringLiteral("username"), username}, {QStringLiteral("key"), key()}};
    // Posts directly instead of through `send`, because only `readAnswer` can hand back the keys
    // left over after `data` and `message` are moved out, and `method` is one of them.
    HttpResponse response = co_await api::post(QStringLiteral("/auth/checkUser"), std::move(fields));
    Json rest;
    // `rest` is filled only on a 200 JSON object; otherwise it stays null, and the result is not
    // ok, so `addMethod` reads nothing.
    Result result = readAnswer(std::move(response), Variant::DataPresent, kFailure, &rest);
    co_return addMethod(std::move(result), rest);
}

QCoro::Task<Result> AuthService::checkPass(QString username, QString password)
{
    Form fields{{QStringLiteral("username"), username},
                {QStringLiteral("token_device"), api::deviceToken()},
                {QStringLiteral("password"), password},
                {QStringLiteral("key"), key()}};
    co_return co_await send(QStringLiteral("/auth/check_pass"), std::move(fields));
}

QCoro::Task<Result> AuthService::registerUser(QString username, QString displayName, QString password,
                                                 QString referralCode)
{
    // Every field is sent even when empty: an empty referral code travels as `referral_code=`.
    Form fields{{QStringLiteral("username"), username},
                {QStringLiteral("password"), password},
                {QStringLiteral("display"), displayName},
                {QStringLiteral("token_device"), api::deviceToken()},
                {QStringLiteral("referral_code"), referralCode},
                {QStringLiteral("key"), key()}};
    co_return co_await send(QStringLiteral("/auth/reg"), std::move(fields));
}

QCoro::Task<Result> AuthService::registerUserSMS(QString username, QString code, QString displayName,
                                                    QString password, QString referralCode)
{
    Form fields{{QStringLiteral("username"), username},
                {QStringLiteral("password"), password},
                {QStringLiteral("display"), displayName},
                {QStringLiteral("token_device"), api::deviceToken()},
                {QStringLiteral("code"), code},
                {QStringLiteral("referral_code"), referralCode},
                {QStringLiteral("key"), key()}};
    co_return co_await send(QStringLiteral("/auth/reg_sms"), std::move(fields));
}

// The key comes third here, before the device token.
QCoro::Task<Result> AuthService::loginUser(QString code, QString username, QString displayName,
                                              QString referralCode)
{
    // The display name goes under `displayName` here, not under `display` as in the registration
    // forms.
    Form fields{{QStringLiteral("username"), username},
                {QStringLiteral("code"), code},
                {QStringLiteral("key"), key()},
                {QStringLiteral("token_device"), api::deviceToken()},
                {QStringLiteral("displayName"), displayName},
                {QStringLiteral("referral_code"), referralCode}};
    co_return co_await send(QStringLiteral("/auth/aut_onetime_code"), std::move(fields));
}

QCoro::Task<Result> AuthService::resendCode(QString username)
{
    // Same form as `recoveryCode`; only the path differs.
    Form fields{{QStringLiteral("username"), username}, {QStringLiteral("key"), key()}};
    co_return co_await send(QStringLiteral("/auth/resendCode"), std::move(fields));
}

QCoro::Task<Result> AuthService::recoveryCode(QString username)
{
    Form fields{{QStringLiteral("username"), username}, {QStringLiteral("key"), key()}};
    co_return co_await send(QStringLiteral("/auth/recovery_code"), std::move(fields));
}

QCoro::Task<Result> AuthService::resetPass(QString username, QString code, QString newPassword)
{
    Form fields{{QStringLiteral("username"), username},
                {QStringLiteral("code"), code},
                {QStringLiteral("password"), newPassword},
                {QStringLiteral("key"), key()}};
    co_return co_await send(QStringLiteral("/auth/resetPass"), std::move(fields));
}

QCoro::Task<Result> AuthService::saveProfile(QString lastName, QString firstName, QString email, QString password,
                                                QString repeatedPassword, QString phone, QString displayName,
                                                QString userCode, QString picturePath)
{
    const QString path = QStringLiteral("/auth/saveProfile");
    // An empty picture path selects the plain form. Any other path goes multipart, and an
    // unreadable file becomes a LocalFile transport error with nothing sent.
    if (picturePath.isEmpty()) {
        Form fields{{QStringLiteral("token_device"), api::deviceToken()},
                    {QStringLiteral("l_name"), lastName},
                    {QStringLiteral("f_name"), firstName},
                    {QStringLiteral("email"), email},
                    {QStringLiteral("phone"), phone},
                    {QStringLiteral("password"), password},
                    {QStringLiteral("d_name"), displayName},
                    {QStringLiteral("r_pass"), repeatedPassword},
                    {QStringLiteral("user_code"), userCode},
                    {QStringLiteral("key"), key()}};
        co_return co_await send(path, std::move(fields));
    }
    // The multipart form has its own order, with the device token last.
    Form parts{{QStringLiteral("key"), key()},
               {QStringLiteral("l_name"), lastName},
               {QStringLiteral("f_name"), firstName},
               {QStringLiteral("email"), email},
               {QStringLiteral("phone"), phone},
               {QStringLiteral("password"), password},
               {QStringLiteral("d_name"), displayName},
               {QStringLiteral("r_pass"), repeatedPassword},
               {QStringLiteral("user_code"), userCode},
               {QStringLiteral("token_device"), api::deviceToken()}};
    // The file travels under the part name "updoc"; the client sends its file name, not the full
    // path.
    FilePart file{QStringLiteral("updoc"), picturePath};
    // Both branches post to the same path, which is in the client's patient list, so the upload
    // gets the longer time limit.
    HttpResponse response = co_await api::postMultipart(path, std::move(parts), std::move(file));
    // Read here rather than through `send`, since `api::send` only posts a plain form.
    co_return readAnswer(std::move(response), Variant::DataPresent, kFailure);
}
