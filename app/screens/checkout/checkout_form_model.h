#pragma once

#include "core/json.h"
#include "models/choice.h"
#include "screens/checkout/checkout_rows.h"

#include <QCoroTask>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class CheckoutController;

// The buyer's details form the shop describes field by field; saving it leads to the
// shipping choice, or straight to the checkout screen when nothing needs shipping.
class CheckoutFormModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CheckoutController *checkout READ checkout WRITE setCheckout NOTIFY checkoutChanged REQUIRED)
    Q_PROPERTY(View view READ view NOTIFY viewChanged)
    // The entries in form order, one role per field of a FormField.
    Q_PROPERTY(ValueRows *fields READ fields CONSTANT)
    // The drop-downs' entries, in the shop's order: the provinces, and the chosen one's cities.
    Q_PROPERTY(ValueRows *stateOptions READ stateOptions CONSTANT)
    // Where the province entry's text stands in `stateOptions`; -1 for none.
    Q_PROPERTY(int stateIndex READ stateIndex NOTIFY fieldsChanged)
    Q_PROPERTY(QString stateChoice READ stateChoice NOTIFY stateChoiceChanged)
    Q_PROPERTY(bool showCity READ showCity NOTIFY cityChanged)
    Q_PROPERTY(ValueRows *cityOptions READ cityOptions CONSTANT)
    // Where the city entry's text stands in `cityOptions`; -1 for none.
    Q_PROPERTY(int cityIndex READ cityIndex NOTIFY cityChanged)
    Q_PROPERTY(QString cityChoice READ cityChoice NOTIFY cityChanged)
    Q_PROPERTY(bool sending READ sending NOTIFY sendingChanged)
    Q_PROPERTY(QString failureText READ failureText NOTIFY viewChanged)

public:
    enum View { Loading, Failed, Form };
    Q_ENUM(View)
    // How an entry is entered.
    enum Input { Text, Province, City };
    Q_ENUM(Input)

    explicit CheckoutFormModel(QObject *parent = nullptr);

    [[nodiscard]] CheckoutController *checkout() const { return m_checkout; }
    void setCheckout(CheckoutController *checkout);

    [[nodiscard]] View view() const { return m_view; }
    [[nodiscard]] RowsOf<FormField> *fields() { return &m_fields; }
    [[nodiscard]] RowsOf<Choice> *stateOptions() { return &m_stateOptions; }
    [[nodiscard]] int stateIndex() const;
    [[nodiscard]] QString stateChoice() const { return m_stateChoice; }
    [[nodiscard]] bool showCity() const;
    [[nodiscard]] RowsOf<Choice> *cityOptions() { return &m_cityOptions; }
    [[nodiscard]] int cityIndex() const;
    [[nodiscard]] QString cityChoice() const;
    [[nodiscard]] bool sending() const { return m_sending; }
    [[nodiscard]] QString failureText() const { return m_failureText; }

    Q_INVOKABLE void load();
    // The text holders, at the same index as the entries.
    Q_INVOKABLE [[nodiscard]] QString text(int index) const;
    Q_INVOKABLE void setText(int index, const QString &text);
    // The entry at `index` takes the option at `option` of the drop-down it shows.
    Q_INVOKABLE void select(int index, int option);
    Q_INVOKABLE void save();
    // "فیلد (های) … الزامی هستند…" for the required entries left empty; empty when none.
    [[nodiscard]] QString missingMessage() const;
    // What "/checkoutUserData" receives: {key, value} per entry, in form order.
    [[nodiscard]] Json paymentFields() const;

Q_SIGNALS:
    void checkoutChanged();
    void viewChanged();
    void fieldsChanged();
    void stateChoiceChanged();
    void cityChanged();
    void sendingChanged();
    // The form changed a holder's text itself (the city after a new province).
    void textReset(int index, const QString &text);

private:
    QCoro::Task<> fetch();
    QCoro::Task<> send(Json list);
    void rebuild();
    // The cities of the province the checkout holds.
    void readCities();
    void setView(View v);
    void setSending(bool v);

    View m_view = Loading;
    RowsOf<FormField> m_fields;
    RowsOf<Choice> m_stateOptions;
    RowsOf<Choice> m_cityOptions;
    QStringList m_texts;
    QString m_stateChoice;
    QString m_failureText;
    bool m_sending = false;
    CheckoutController *m_checkout = nullptr;
};
