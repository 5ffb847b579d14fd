/*
 * Loads one product's reviews through the ScreenLoad fetch hook and runs the review form. fetch
 * keeps the answer's object, including its words map and count, and rebuilds the review rows.
 * setRate and setComment fill the form. submit checks the rating, then the text, before sending. A
 * saved review resets the form and emits sent. writeReview needs the auth and home controllers and
 * leaves the sign-in decision to signedInOrAsk.
 */
#include "screens/comments/list_comment_product_model.h"

#include "controllers/auth_controller.h"
#include "controllers/home_controller.h"
#include "core/helpers.h"
#include "core/navigator.h"
#include "screens/common/ask.h"
#include "screens/common/show_failure.h"
#include "services/product_service.h"
#include "screens/auth/sign_in.h"
#include "screens/common/dependency.h"

#include <QPointer>
#include <array>

ListCommentProductModel::ListCommentProductModel(QObject *parent)
    : ScreenLoad(parent)
{
}

QString ListCommentProductModel::ratingKey(int stars)
{
    // Index stars - 1: for example, 3 stars gives "average". Any count outside 1 to 5 gives an
    // empty key.
    static const std::array<QString, 5> keys{QStringLiteral("poor"), QStringLiteral("not_bad"),
                                             QStringLiteral("average"), QStringLiteral("good"),
                                             QStringLiteral("perfect")};
    return stars >= 1 && stars <= 5 ? keys[size_t(stars - 1)] : QString();
}

void ListCommentProductModel::setProductId(const QString &id)
{
    if (m_productId != id) {
        m_productId = id;
        Q_EMIT productIdChanged();
    }
}

QString ListCommentProductModel::listWord(const char *key) const
{
    // Looks in the words map of the last fetched list, so every word is empty before the first
    // fetch.
    return json::text(json::at(m_list, "words"), key);
}

void ListCommentProductModel::setComment(const QString &text)
{
    if (m_comment != text) {
        m_comment = text;
        Q_EMIT formChanged();
    }
}


bool ListCommentProductModel::writeReview()
{
    if (unset(this, m_auth, "auth") || unset(this, m_home, "home")) {
        return false;
    }
    return signin::signedInOrAsk(m_auth, m_home);
}

void ListCommentProductModel::setRate(int stars)
{
    // An out-of-range count is ignored, so the previous rating and its title stay.
    if (stars < 1 || stars > 5) {
        return;
    }
    m_rate = stars;
    // The title is the list's word for the star name; the keys are ASCII, so the Latin-1
    // conversion keeps them intact.
    m_titleRate = listWord(ratingKey(stars).toLatin1().constData());
    Q_EMIT formChanged();
}

void ListCommentProductModel::submit()
{
    // Only one save at a time; the flag is cleared when the answer arrives.
    if (m_isSendComment) {
        return;
    }
    // A rate of 0 means no star was picked, and this is checked before the text.
    if (m_rate == 0) {
        errorSnack(listWord("rq_rate_text"));
        return;
    }
    if (m_comment.trimmed().isEmpty()) {
        // The field error stays on screen until a submit passes both checks.
        m_fieldError = word(QStringLiteral("rq_field_text"));
        Q_EMIT formChanged();
        return;
    }
    m_fieldError.clear();
    m_isSendComment = true;
    Q_EMIT formChanged();
    send();
}

QCoro::Task<bool> ListCommentProductModel::fetch()
{
    const auto call = [this] { return ProductService::listComment(m_productId); };
    const auto r = co_await ask(this, call);
    // On failure the previous list and rows are kept.
    if (!r || showFailure(*r)) {
        co_return false;
    }
    const Json &data = (*r)->data();
    // Data that is not an object becomes an empty object, so count and words read empty.
    m_list = data.is_object() ? data : Json::object();
    m_reviews.reset(readReviews(m_list));
    Q_EMIT listChanged();
    co_return true;
}

QCoro::Task<> ListCommentProductModel::send()
{
    const auto call = [this] { return ProductService::saveComment(api::userCode(), m_productId, QString::number(m_rate),
                                                            m_comment); };
    const auto answer = co_await ask(this, call);
    if (!answer) {
        co_return;
    }
    const Result &r = *answer;
    // Cleared before checking for failure, so a failed save can be sent again with the form
    // content kept.
    m_isSendComment = false;
    if (showFailure(r)) {
        Q_EMIT formChanged();
        co_return;
    }
    successSnack(r->message());
    // Only a saved review resets the form, ready for the next one.
    m_rate = 0;
    m_comment.clear();
    m_titleRate.clear();
    Q_EMIT formChanged();
    Q_EMIT sent();
}

void ListCommentProductModel::setHome(HomeController *home)
{
    if (replaceDependency(m_home, home)) {
        Q_EMIT homeChanged();
    }
}

void ListCommentProductModel::setAuth(AuthController *auth)
{
    if (replaceDependency(m_auth, auth)) {
        Q_EMIT authChanged();
    }
}
