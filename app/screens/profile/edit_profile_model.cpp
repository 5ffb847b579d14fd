/*
 * Backs the profile-editing form. setAuth copies the signed-in user's map into the form fields and
 * ties the avatar to the controller's user changes. pickPicture runs a picker coroutine that
 * validates the chosen file with checkAvatar and keeps its path. save runs a second coroutine: it
 * checks the kept picture again, sends the form through AuthService, and stores any returned user
 * map on the auth controller. m_picking and m_sending stop a second pick or send from starting
 * while one is still outstanding.
 */
#include "screens/profile/edit_profile_model.h"

#include "controllers/auth_controller.h"
#include "core/config.h"
#include "core/helpers.h"
#include "platform/platform.h"
#include "screens/common/ask.h"
#include "screens/profile/avatar_check.h"
#include "services/auth_service.h"
#include "screens/common/show_failure.h"
#include "screens/common/dependency.h"

#include <QPointer>
#include <QUrl>

namespace {

// With no controller, returns a shared empty object, so callers can read fields without a null
// check. The static lives for the whole program, so the returned reference stays valid.
const Json &userOf(const AuthController *auth)
{
    static const Json none = Json::object();
    return auth ? auth->user() : none;
}

// Outside the coroutine: GCC cannot build a braced list of literals inside a co_await.
QStringList pictureKinds()
{
    return {QStringLiteral("jpg"), QStringLiteral("png"), QStringLiteral("jpeg")};
}

} // namespace

EditProfileModel::EditProfileModel(QObject *parent)
    : QObject(parent)
{
}

void EditProfileModel::setAuth(AuthController *auth)
{
    const auto wire = [this, auth] {
        connect(auth, &AuthController::userChanged, this, &EditProfileModel::avatarChanged);
    };
    // When rewire returns false, the form fields are left as they are and no signals go out.
    if (!rewire(this, m_auth, auth, wire)) {
        return;
    }
    // The form starts from the signed-in person's details.
    const Json &user = userOf(auth);
    m_firstName = json::text(user, "first_name");
    m_lastName = json::text(user, "last_name");
    m_displayName = json::text(user, "display_name");
    m_email = json::text(user, "billing_email");
    m_phone = json::text(user, "billing_phone");
    Q_EMIT authChanged();
    Q_EMIT avatarChanged();
}

QString EditProfileModel::avatar() const
{
    // The address is read from the current user on every call, not cached, so avatarChanged coming
    // from userChanged is enough to refresh it.
    const QString address = json::text(userOf(m_auth), "avatar");
    const QString scheme = QUrl(address).scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") ? address : QString();
}

QString EditProfileModel::pickName()
{
    return Config::isFa() ? QStringLiteral("انتخاب تصویر پروفایل") : QStringLiteral("Choose a profile picture");
}

void EditProfileModel::pickPicture()
{
    // A second tap while the picker is still open is ignored, so only one picker runs at a time.
    if (!m_picking) {
        pick();
    }
}

QCoro::Task<> EditProfileModel::pick()
{
    QPointer self(this);
    m_picking = true;
    const QString picked = co_await Platform::filePicker().pick(pictureKinds());
    // If the model was destroyed while the picker was open, the coroutine returns without touching
    // any member.
    if (!self) {
        co_return;
    }
    m_picking = false;
    // An empty result, as from a cancelled picker, keeps any picture picked earlier.
    if (picked.isEmpty()) {
        co_return;
    }
    const AvatarCheck check = checkAvatar(picked);
    // A rejected file leaves the earlier picture in place and shows the check's message.
    if (!check.ok()) {
        errorSnack(check.message());
        co_return;
    }
    // Keeps the path the check produced rather than the raw pick, so pictureUrl and send both use
    // it.
    m_fileAddress = check.path;
    Q_EMIT pictureChanged();
}

void EditProfileModel::save(const QString &firstName, const QString &lastName, const QString &displayName,
                            const QString &email, const QString &phone, const QString &password,
                            const QString &repeatedPassword)
{
    // Nothing is sent while a save is running or when unset reports no auth controller.
    if (!m_sending && !unset(this, m_auth, "auth")) {
        send(firstName, lastName, displayName, email, phone, password, repeatedPassword);
    }
}

QCoro::Task<> EditProfileModel::send(QString firstName, QString lastName, QString displayName, QString email,
                                     QString phone, QString password, QString repeatedPassword)
{
    QPointer self(this);
    setSending(true);
    // The picture may have changed or gone since it was picked.
    QString picture;
    // Without a picked file, picture stays empty.
    if (isFile()) {
        const AvatarCheck check = checkAvatar(m_fileAddress);
        if (!check.ok()) {
            // sending is cleared before the early return, so the form can be submitted again.
            setSending(false);
            errorSnack(check.message());
            co_return;
        }
        picture = check.path;
    }
    // The lambda captures by value, so the call holds its own copies of the texts and the picture
    // path.
    const auto call = [=] { return AuthService::saveProfile(lastName, firstName, email, password, repeatedPassword, phone,
                                                          displayName, api::userCode(), picture); };
    const auto answer = co_await ask(this, call);
    if (!answer) {
        co_return;
    }
    const Result &r = *answer;
    setSending(false);
    if (showFailure(r)) {
        co_return;
    }
    // An answer without the user map keeps the one we have.
    const Json &user = json::at(r->data(), "user");
    if (user.is_object()) {
        // m_auth is checked again because it may have changed during the await.
        if (m_auth) {
            m_auth->setUser(user);
        }
    }
    // The success message is the server's own "message" text.
    successSnack(json::text(r->data(), "message"));
}

QString EditProfileModel::sendingText() const
{
    if (!m_sending) {
        return {};
    }
    // A picture on a slow link may take up to the upload's 90 seconds.
    if (isFile()) {
        return Config::isFa() ? QStringLiteral("در حال ارسال تصویر… ممکن است تا یک دقیقه و نیم طول بکشد.")
                              : QStringLiteral("Sending your picture… this may take up to a minute and a half.");
    }
    return Config::isFa() ? QStringLiteral("در حال ذخیره…") : QStringLiteral("Saving…");
}

void EditProfileModel::setSending(bool v)
{
    if (m_sending != v) {
        m_sending = v;
        Q_EMIT sendingChanged();
    }
}
