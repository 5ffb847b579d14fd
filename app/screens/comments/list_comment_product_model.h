#pragma once

#include "core/json.h"
#include "screens/comments/review_rows.h"
#include "screens/common/screen_load.h"

#include <QtQml/qqmlregistration.h>

class AuthController;
class HomeController;

// All reviews of one product, and the form for writing one.
class ListCommentProductModel : public ScreenLoad
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AuthController *auth READ auth WRITE setAuth NOTIFY authChanged REQUIRED)
    Q_PROPERTY(HomeController *home READ home WRITE setHome NOTIFY homeChanged REQUIRED)
    Q_PROPERTY(QString productId READ productId WRITE setProductId NOTIFY productIdChanged)
    Q_PROPERTY(QString productTitle MEMBER m_productTitle NOTIFY productIdChanged)
    Q_PROPERTY(QString count READ count NOTIFY listChanged)
    // In the shop's order, each with its replies.
    Q_PROPERTY(ValueRows *reviews READ reviews CONSTANT)
    Q_PROPERTY(QString reviewTitle READ reviewTitle NOTIFY listChanged)

    // The review form; it keeps its content while the screen lives.
    Q_PROPERTY(bool isSendComment READ isSendComment NOTIFY formChanged)
    Q_PROPERTY(int rate READ rate NOTIFY formChanged)
    Q_PROPERTY(QString titleRate READ titleRate NOTIFY formChanged)
    Q_PROPERTY(QString comment READ comment WRITE setComment NOTIFY formChanged)
    Q_PROPERTY(QString fieldError READ fieldError NOTIFY formChanged)

public:
    explicit ListCommentProductModel(QObject *parent = nullptr);

    [[nodiscard]] AuthController *auth() const { return m_auth; }
    void setAuth(AuthController *auth);

    [[nodiscard]] HomeController *home() const { return m_home; }
    void setHome(HomeController *home);

    // The words key naming each star count, 1 to 5.
    [[nodiscard]] static QString ratingKey(int stars);

    [[nodiscard]] QString productId() const { return m_productId; }
    void setProductId(const QString &id);
    [[nodiscard]] QString count() const { return json::text(m_list, "count"); }
    [[nodiscard]] RowsOf<Review> *reviews() { return &m_reviews; }
    [[nodiscard]] QString reviewTitle() const { return listWord("review_title"); }

    [[nodiscard]] bool isSendComment() const { return m_isSendComment; }
    [[nodiscard]] int rate() const { return m_rate; }
    [[nodiscard]] QString titleRate() const { return m_titleRate; }
    [[nodiscard]] QString comment() const { return m_comment; }
    void setComment(const QString &text);
    [[nodiscard]] QString fieldError() const { return m_fieldError; }

    // The floating button: true when the form may open; a signed-out shopper is sent to
    // the account tab instead.
    Q_INVOKABLE bool writeReview();
    Q_INVOKABLE void setRate(int stars);
    Q_INVOKABLE void submit();

Q_SIGNALS:
    void authChanged();
    void homeChanged();
    void productIdChanged();
    void listChanged();
    void formChanged();
    // The review was saved: the form closes.
    void sent();

private:
    [[nodiscard]] QString listWord(const char *key) const;
    QCoro::Task<bool> fetch() override;
    QCoro::Task<> send();

    QString m_productId;
    QString m_productTitle;
    Json m_list = Json::object();
    RowsOf<Review> m_reviews;

    bool m_isSendComment = false;
    int m_rate = 0;
    QString m_titleRate;
    QString m_comment;
    QString m_fieldError;
    HomeController *m_home = nullptr;
    AuthController *m_auth = nullptr;
};
