/*
 * Runs the identifier step. submit validates the text, checkUser asks the shop, and nextScreen
 * picks where to go from the answer's page and the controller's SMS, timing and registration
 * options. While a request is out, `sending` is set and the controller's login button shows the
 * working caption.
 */
#include "screens/auth/login_screen_model.h"

#include "controllers/auth_controller.h"
#include "controllers/home_controller.h"
#include "core/helpers.h"
#include "core/navigator.h"
#include "platform/platform_services.h"
#include "screens/auth/sign_in.h"
#include "models/link_target.h"
#include "screens/common/ask.h"
#include "services/auth_service.h"
#include "screens/common/show_failure.h"
#include "screens/common/dependency.h"

#include <QPointer>

LoginScreenModel::LoginScreenModel(QObject *parent)
    : QObject(parent)
{
}

void LoginScreenModel::setAuth(AuthController *auth)
{
    if (!replaceDependency(m_auth, auth)) {
        return;
    }
    if (auth) {
        // A controller set while a request is out gets the working caption; otherwise it gets the
        // login caption.
        auth->setLoginButtonText(signin::w(m_sending ? "text_operation_btn" : "text_login_btn"));
    }
    Q_EMIT authChanged();
}

void LoginScreenModel::setHome(HomeController *home)
{
    if (replaceDependency(m_home, home)) {
        Q_EMIT homeChanged();
    }
}

int LoginScreenModel::pageId(const char *key) const
{
    const auto *pages = m_home && m_home->pages() ? &*m_home->pages() : nullptr;
    bool ok = false;
    // The entry is read as text, then as an integer: "12" gives 12, while "faq" or a missing pages
    // map gives 0.
    const int id = pages ? json::text(*pages, key).toInt(&ok) : 0;
    return ok ? id : 0;
}

bool LoginScreenModel::smsReg() const
{
    return m_auth && m_auth->isSmsRegister();
}

QString LoginScreenModel::prompt() const
{
    return signin::w(smsReg() ? "text_login_sms" : "text_login");
}

bool LoginScreenModel::showForgot() const
{
    // Hidden only when SMS registration and the on-time option are both on. With no controller the
    // link shows.
    return !(m_auth && m_auth->isSmsRegister() && m_auth->isOnTime());
}

QString LoginScreenModel::image() const
{
    return m_home ? m_home->mediaEntry(QStringLiteral("auth_image")) : QString();
}

bool LoginScreenModel::supportArea() const
{
    return pageId("faq_page") > 0;
}

QString LoginScreenModel::supportContact() const
{
    return m_auth ? m_auth->supportContact() : QString();
}

std::optional<Screen> LoginScreenModel::nextScreen(bool smsReg, bool onTime, bool registerDisabled, const QString &page)
{
    // smsReg with onTime goes to code verification whatever the page. Otherwise page "password"
    // gives Password. Failing that, when registration is allowed, smsReg picks RegisterSms over
    // Register; when it is disabled, there is no next screen.
    if (smsReg && onTime) {
        return Screen::CodeVerification;
    }
    if (page == QLatin1String("password")) {
        return Screen::Password;
    }
    if (!registerDisabled) {
        return smsReg ? Screen::RegisterSms : Screen::Register;
    }
    return std::nullopt;
}

void LoginScreenModel::openRules() const
{
    links::follow(links::page(pageId("auth_rules")));
}

void LoginScreenModel::openRecovery()
{
    Navigator::instance()->push(Screen::PasswordRecovery);
}

void LoginScreenModel::callSupport() const
{
    // Where the platform cannot place calls nothing is shown.
    PlatformServices::openUrl(QUrl(QStringLiteral("tel:") + supportContact()));
}

void LoginScreenModel::setSending(bool v)
{
    if (m_sending != v) {
        m_sending = v;
        Q_EMIT sendingChanged();
    }
    // The caption is pushed even when `sending` did not change.
    if (m_auth) {
        m_auth->setLoginButtonText(signin::w(v ? "text_operation_btn" : "text_login_btn"));
    }
}

void LoginScreenModel::submit(const QString &identifier)
{
    // Repeated submits while a check runs are dropped.
    if (m_sending || unset(this, m_auth, "auth")) {
        return;
    }
    const QString error = signin::identifierError(identifier, smsReg());
    if (error != m_fieldError) {
        m_fieldError = error;
        Q_EMIT fieldErrorChanged();
    }
    if (!error.isEmpty()) {
        return;
    }
    setSending(true);
    checkUser(identifier);
}

QCoro::Task<> LoginScreenModel::checkUser(QString identifier)
{
    const auto call = [identifier] { return AuthService::checkUser(identifier); };
    const auto answer = co_await ask(this, call);
    if (!answer) {
        co_return;
    }
    const Result &r = *answer;
    // Cleared before the failure check, so every answered request gives the button back.
    setSending(false);
    if (showFailure(r)) {
        co_return;
    }
    if (!m_auth) {
        co_return;
    }
    const Json &data = r->data();
    const auto next = nextScreen(m_auth->isSmsRegister(), m_auth->isOnTime(), m_auth->registerDisabled(),
                                    json::text(data, "page"));
    if (!next) {
        // A case with no next screen ends here with a snack, for example a page other than
        // "password" when registration is disabled.
        errorSnack(signin::w("user_not_found"));
        co_return;
    }
    QVariantMap args{{QStringLiteral("username"), identifier}};
    // Only code verification gets the answer's data and method; the other screens get just the
    // username.
    if (next == Screen::CodeVerification) {
        args.insert(QStringLiteral("data"), json::toVariant(data));
        args.insert(QStringLiteral("method"), json::text(r->json(), "method"));
    }
    Navigator::instance()->push(*next, args);
}
