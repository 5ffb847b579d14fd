/*
 * Shows a post's comments and sends new ones. fetch loads the count and the comment rows for
 * postId, and writeComment opens the form only for a signed-in shopper. submit checks the text,
 * marks the model as sending and starts saveComment. Once an answer arrives, saveComment clears
 * the text on success, and on every answer it clears the sending flag and emits finished.
 */
#include "screens/blog/list_comment_post_model.h"

#include "controllers/auth_controller.h"
#include "controllers/home_controller.h"
#include "core/helpers.h"
#include "core/navigator.h"
#include "models/server_lists.h"
#include "screens/common/ask.h"
#include "services/basic_service.h"
#include "services/product_service.h"
#include "screens/common/show_failure.h"
#include "screens/auth/sign_in.h"
#include "screens/common/dependency.h"

#include <QPointer>

ListCommentPostModel::ListCommentPostModel(QObject *parent)
    : ScreenLoad(parent)
{
}

void ListCommentPostModel::setPostId(const QString &id)
{
    if (m_postId != id) {
        m_postId = id;
        Q_EMIT postIdChanged();
    }
}

void ListCommentPostModel::setComment(const QString &text)
{
    if (m_comment != text) {
        m_comment = text;
        Q_EMIT commentChanged();
    }
}

bool ListCommentPostModel::writeComment()
{
    // If either dependency is unset, the form does not open and nothing navigates.
    if (unset(this, m_auth, "auth") || unset(this, m_home, "home")) {
        return false;
    }
    return signin::signedInOrAsk(m_auth, m_home);
}

void ListCommentPostModel::submit()
{
    // While a send is in flight, a second press does nothing.
    if (m_isSendComment) {
        return;
    }
    if (m_comment.isEmpty()) {
        setFieldError(word(QStringLiteral("rq_field_text")));
        return;
    }
    setFieldError({});
    setSending(true);
    saveComment();
}

void ListCommentPostModel::setSending(bool on)
{
    if (m_isSendComment != on) {
        m_isSendComment = on;
        Q_EMIT isSendCommentChanged();
    }
}

void ListCommentPostModel::setFieldError(const QString &text)
{
    if (m_fieldError != text) {
        m_fieldError = text;
        Q_EMIT fieldErrorChanged();
    }
}

QCoro::Task<bool> ListCommentPostModel::fetch()
{
    const auto call = [this] { return BasicService::postComments(m_postId); };
    const auto r = co_await ask(this, call);
    if (!r || showFailure(*r)) {
        co_return false;
    }
    const Json &data = (*r)->data();
    // The count arrives as text, and anything that is not a whole number becomes 0.
    m_count = json::text(data, "count").toInt();
    m_comments.reset(readPostComments(data));
    Q_EMIT listChanged();
    co_return true;
}

QCoro::Task<> ListCommentPostModel::saveComment()
{
    // Post comments share the review endpoint: the post id in the product-id field, no rating.
    const auto call = [this] {
        return ProductService::saveComment(api::userCode(), m_postId, QStringLiteral("false"), m_comment);
    };
    const auto r = co_await ask(this, call);
    // With no answer, the coroutine returns before clearing the sending flag, so isSendComment
    // stays true and finished is not emitted.
    if (!r) {
        co_return;
    }
    if (!showFailure(*r)) {
        successSnack((*r)->message());
        setComment({});
    }
    // Also reached after a shown failure: the text is kept for another try, but the form still
    // closes.
    setSending(false);
    Q_EMIT finished();
}

void ListCommentPostModel::setHome(HomeController *home)
{
    if (replaceDependency(m_home, home)) {
        Q_EMIT homeChanged();
    }
}

void ListCommentPostModel::setAuth(AuthController *auth)
{
    if (replaceDependency(m_auth, auth)) {
        Q_EMIT authChanged();
    }
}
