#pragma once

#include "core/json.h"
#include "models/card_strip.h"
#include "screens/checkout/cart_lines.h"

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class CartController;
class HomeController;

// The cart tab: the server's cart as item cards with steppers, the footer with the total and
// the continue button, or the empty cart with suggestions.
class CartScreenModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CartController *cart READ cart WRITE setCart NOTIFY cartChanged REQUIRED)
    Q_PROPERTY(HomeController *home READ home WRITE setHome NOTIFY homeChanged REQUIRED)
    Q_PROPERTY(CartLines *lines READ lines CONSTANT)
    Q_PROPERTY(View view READ view NOTIFY viewChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(QString cartTotal READ cartTotal NOTIFY cartTotalChanged)
    Q_PROPERTY(bool cartTotalNumeric READ cartTotalNumeric NOTIFY cartTotalChanged)
    // What the empty cart suggests, when the shop sent a list.
    Q_PROPERTY(CardStrip *suggestions READ suggestions CONSTANT)
    Q_PROPERTY(bool suggestionsShown READ suggestionsShown NOTIFY suggestionsChanged)
    Q_PROPERTY(QString emptyImage READ emptyImage NOTIFY homeChanged)
    Q_PROPERTY(QString failureText READ failureText NOTIFY viewChanged)

public:
    enum View {
        Loading, // the first load has not completed: placeholder rows
        Failed,  // the load got no cart: what went wrong and a way to try again
        Items,
        Empty,
    };
    Q_ENUM(View)

    explicit CartScreenModel(QObject *parent = nullptr);

    [[nodiscard]] CartController *cart() const { return m_cart; }
    void setCart(CartController *cart);

    [[nodiscard]] HomeController *home() const { return m_home; }
    void setHome(HomeController *home);

    [[nodiscard]] CartLines *lines() { return &m_lines; }
    [[nodiscard]] View view() const { return m_view; }
    [[nodiscard]] bool busy() const { return m_busy; }
    [[nodiscard]] QString cartTotal() const { return m_cartTotal; }
    [[nodiscard]] bool cartTotalNumeric() const;
    [[nodiscard]] CardStrip *suggestions() { return &m_suggestions; }
    [[nodiscard]] bool suggestionsShown() const { return m_suggestionsShown; }
    [[nodiscard]] QString emptyImage() const;
    [[nodiscard]] QString failureText() const { return m_failureText; }

    // Opening the screen, pull-to-refresh and the retry button.
    Q_INVOKABLE void load();
    Q_INVOKABLE void increase(int row);
    Q_INVOKABLE void decrease(int row);
    Q_INVOKABLE void remove(int row);
    Q_INVOKABLE void submitQuantity(int row, const QString &text);
    Q_INVOKABLE void editQuantity(int row, const QString &text) { m_lines.setQuantityText(row, text); }
    Q_INVOKABLE void openProduct(int row);
    // The continue button: the in-app checkout, or the shop's web checkout in the browser.
    Q_INVOKABLE void continueCheckout();

Q_SIGNALS:
    void cartChanged();
    void homeChanged();
    void viewChanged();
    void busyChanged();
    void cartTotalChanged();
    void suggestionsChanged();

private:
    enum class Change { Plus, Step, Typed };

    QCoro::Task<> fetch();
    QCoro::Task<> send(int row, QString quantity, Change change);
    void setBusy(bool v);
    void setView(View v);
    void setCartTotal(const QString &v);
    void showLines();
    void onPopped();

    CartLines m_lines;
    View m_view = Loading;
    bool m_busy = true;
    bool m_inputCart = false;
    QString m_cartTotal = QStringLiteral("0");
    CardStrip m_suggestions;
    bool m_suggestionsShown = false;
    QString m_failureText;
    // Navigator depth below the checkout form while it is open; -1 otherwise.
    int m_checkoutDepth = -1;
    HomeController *m_home = nullptr;
    CartController *m_cart = nullptr;
};
