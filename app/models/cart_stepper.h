#pragma once

#include "core/json.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The quantity stepper of a product in the cart: the product pages hold one, the cart screen
// one per line. It keeps the number and decides what the plus, the middle and the minus show;
// its owner sends the quantities it asks for and reports back. The simple page honours
// `sold_indivisually` and explains a refused plus; the variable page does neither and only
// greys the plus out.
class CartStepper : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the screen that owns the cart line")
    Q_PROPERTY(int number READ number NOTIFY numberChanged)
    Q_PROPERTY(QString quantityText READ quantityText WRITE setQuantityText NOTIFY quantityTextChanged)
    Q_PROPERTY(bool updating READ updating NOTIFY updatingChanged)
    Q_PROPERTY(Part part READ part NOTIFY partChanged)
    Q_PROPERTY(Plus plus READ plus NOTIFY plusChanged)
    Q_PROPERTY(Middle middle READ middle NOTIFY middleChanged)
    Q_PROPERTY(Minus minus READ minus NOTIFY minusChanged)

public:
    // What the plus does: nothing shown, a request, a message and no request, or greyed out.
    enum Plus { Absent, Increase, Refuse, Disabled };
    Q_ENUM(Plus)
    // The middle of the stepper.
    enum Middle { Spinner, Field, Number };
    Q_ENUM(Middle)
    // The minus glyph: delete below 2.
    enum Minus { Delete, Decrease };
    Q_ENUM(Minus)
    // Where the stepper sits in the bottom bar: the stepper itself, the add button, the
    // in-cart badge, or nothing.
    enum Part { Controls, Add, InCart, NoPart };
    Q_ENUM(Part)

    struct Rules
    {
        bool honourSoldIndividually;
        bool explainRefusal;
    };
    static constexpr Rules simplePage{true, true};
    static constexpr Rules variablePage{false, false};

    // What the modes are decided from.
    struct State
    {
        int number = 0;
        Json stock;                    // null: stock is not counted
        bool soldIndividually = false; // one piece per order
        bool inputCart = false;        // the shop lets shoppers type quantities
        bool isUpdating = false;
    };
    [[nodiscard]] static Plus plusFor(Rules rules, const State &s);
    [[nodiscard]] static Middle middleFor(Rules rules, const State &s);
    [[nodiscard]] static Minus minusFor(const State &s);
    [[nodiscard]] static Part partFor(bool showControls, int number, bool showCart);
    // The stock read as an integer; nullopt when it is not counted or not a number.
    [[nodiscard]] static std::optional<int> stockLimit(const Json &stock);
    // A typed quantity: a whole number in Latin, Persian or Arabic digits; nullopt otherwise.
    [[nodiscard]] static std::optional<int> parseQuantity(const QString &text);

    explicit CartStepper(Rules rules, QObject *parent = nullptr);

    // The line's product: its stock, the one-piece flag, the shop's typing setting and
    // whether an add button shows while nothing is in the cart.
    void setProduct(Json stock, bool soldIndividually, bool inputCart, bool showCart);
    // A fresh start: the number in the cart and its text as the server sent it; stepper hidden.
    void reset(int number, const QString &text);
    void setNumber(int number);
    void hideControls();

    [[nodiscard]] int number() const { return m_number; }
    [[nodiscard]] QString quantityText() const { return m_quantityText; }
    void setQuantityText(const QString &text);
    [[nodiscard]] bool updating() const { return m_updating; }
    [[nodiscard]] bool controlsShown() const { return m_showControls; }
    [[nodiscard]] Part part() const { return m_part; }
    [[nodiscard]] Plus plus() const { return m_plus; }
    [[nodiscard]] Middle middle() const { return m_middle; }
    [[nodiscard]] Minus minus() const { return m_minus; }

    // Taps. Each that changes the quantity asks the owner to send it (quantityRequested).
    Q_INVOKABLE void increase();
    Q_INVOKABLE void decrease();
    Q_INVOKABLE void submitQuantity(const QString &text);
    // Tapping the in-cart badge brings the stepper.
    Q_INVOKABLE void revealControls();

    // The first piece goes in: the stepper shows at once with 1.
    void beginFirst();
    // The owner's reports: the first piece was accepted or not (or never left: offline); a
    // quantity went out; its answer came (or never left), accepted or not. What was not
    // accepted goes back to the quantity the cart last confirmed.
    void firstAccepted();
    void firstFailed();
    void requestSent();
    void requestEnded(bool accepted);

Q_SIGNALS:
    void quantityRequested(int number);
    // A plus past the stock where the page explains why.
    void refused();
    void numberChanged();
    void quantityTextChanged();
    void updatingChanged();
    void partChanged();
    void plusChanged();
    void middleChanged();
    void minusChanged();

private:
    // Applies a change and announces each property it moved.
    template<class F>
    void change(F apply);
    [[nodiscard]] State state() const;
    void request();

    Rules m_rules;
    Json m_stock;
    bool m_soldIndividually = false;
    bool m_inputCart = false;
    bool m_showCart = false;

    int m_number = 0;
    int m_confirmed = 0; // the quantity in the cart as its last answer, or the product, gave it
    QString m_quantityText;
    bool m_updating = false;
    bool m_showControls = false;
    Part m_part = NoPart;
    Plus m_plus = Increase;
    Middle m_middle = Number;
    Minus m_minus = Delete;
};
