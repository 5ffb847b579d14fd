/*
 * Runs the buyer's details form. load fetches the checkout's initial data and applies it to the
 * checkout, then rebuild turns its fields and states into entry rows plus a list of texts that
 * shares their indexes. The view edits those texts through text and setText, and picks from the
 * province and city drop-downs through select, which keeps the checkout's selected state and city
 * in step. save stops while a send is out or before the form is shown, and reports required
 * entries left empty. Otherwise it posts every entry's key and text and then opens the next
 * screen.
 */
#include "screens/checkout/checkout_form_model.h"

#include "controllers/checkout_controller.h"
#include "core/helpers.h"
#include "core/navigator.h"
#include "screens/common/dependency.h"
#include "screens/common/show_failure.h"

#include <QPointer>

namespace {
// Where `value` stands among `options`; -1 for none.
int indexOf(const std::vector<Choice> &options, const QString &value)
{
    // Compares by value, not label, and the first match wins: for values A, B, B and `value` B the
    // answer is 1.
    const auto at = std::find_if(options.begin(), options.end(), [&](const Choice &c) { return c.value == value; });
    return at == options.end() ? -1 : int(at - options.begin());
}
} // namespace

CheckoutFormModel::CheckoutFormModel(QObject *parent)
    : QObject(parent)
{
}

void CheckoutFormModel::setCheckout(CheckoutController *checkout)
{
    // A province change re-reads the cities before telling the view, so cityOptions is current
    // when cityIndex and showCity are read again.
    const auto wire = [this, checkout] {
        connect(checkout, &CheckoutController::selectedStateChanged, this, [this] {
            readCities();
            Q_EMIT cityChanged();
        });
        connect(checkout, &CheckoutController::selectedCityChanged, this, &CheckoutFormModel::cityChanged);
    };
    // When rewire returns false, the options are not read again and no signal below fires.
    if (!rewire(this, m_checkout, checkout, wire)) {
        return;
    }
    // A null checkout empties the province list instead of reading it.
    m_stateOptions.reset(checkout ? readChoices(checkout->states()) : std::vector<Choice>());
    readCities();
    Q_EMIT checkoutChanged();
    Q_EMIT fieldsChanged();
    Q_EMIT cityChanged();
}

void CheckoutFormModel::setView(View v)
{
    if (m_view != v) {
        m_view = v;
        Q_EMIT viewChanged();
    }
}

void CheckoutFormModel::setSending(bool v)
{
    if (m_sending != v) {
        m_sending = v;
        Q_EMIT sendingChanged();
    }
}

int CheckoutFormModel::stateIndex() const
{
    const auto &fields = m_fields.rows();
    // Only the first province entry counts; with no such entry, or a text that matches no option's
    // value, the index is -1.
    const auto at = std::find_if(fields.begin(), fields.end(), [](const FormField &f) { return f.input == Province; });
    return at == fields.end() ? -1 : indexOf(m_stateOptions.rows(), text(int(at - fields.begin())));
}

bool CheckoutFormModel::showCity() const
{
    return m_checkout && !m_checkout->selectedState().isEmpty();
}

void CheckoutFormModel::readCities()
{
    // With no checkout or no chosen province the city list is empty; otherwise it is the list
    // under the province's value in the checkout's cities.
    const QString state = m_checkout ? m_checkout->selectedState() : QString();
    m_cityOptions.reset(state.isEmpty() ? std::vector<Choice>()
                                        : readChoices(json::at(m_checkout->cities(), state.toStdString())));
}

int CheckoutFormModel::cityIndex() const
{
    const auto &fields = m_fields.rows();
    const auto at = std::find_if(fields.begin(), fields.end(), [](const FormField &f) { return f.input == City; });
    return at == fields.end() ? -1 : indexOf(m_cityOptions.rows(), text(int(at - fields.begin())));
}

QString CheckoutFormModel::cityChoice() const
{
    return m_checkout ? json::text(m_checkout->selectedCity(), "label") : QString();
}

void CheckoutFormModel::load()
{
    if (unset(this, m_checkout, "checkout")) {
        return;
    }
    // A retry after a failure shows placeholders again; a reload of a form already shown keeps it
    // on screen.
    if (m_view == Failed) {
        setView(Loading);
    }
    fetch();
}

QCoro::Task<> CheckoutFormModel::fetch()
{
    // The screen may be destroyed while the request is out; after the await only this guard tells
    // whether `this` still exists.
    QPointer self(this);
    const Result r = co_await m_checkout->getInitialData();
    if (!self) {
        co_return;
    }
    if (!r || !r->ok()) {
        showFailure(r);
        // With no result at all, the text is the app's no-connection word.
        m_failureText = r ? r->failureText() : word(QStringLiteral("internet_req"));
        // A failed reload of a shown form keeps the form; viewChanged still fires so failureText
        // is read again.
        if (m_view == Loading) {
            m_view = Failed;
        }
        Q_EMIT viewChanged();
        co_return;
    }
    m_checkout->applyPage(r->data());
    rebuild();
    setView(Form);
}

void CheckoutFormModel::rebuild()
{
    std::vector<FormField> fields = readFormFields(m_checkout->fields());
    std::vector<Choice> states = readChoices(m_checkout->states());
    m_texts.clear();
    m_stateChoice.clear();
    // If several entries have the type "state", the last one's label is kept; a value that is none
    // of the states gives an empty choice.
    for (const FormField &f : fields) {
        if (f.type == QLatin1String("state")) {
            const int at = indexOf(states, f.value);
            m_stateChoice = at < 0 ? QString() : states[size_t(at)].label;
        }
        // Each entry starts with the text the shop holds, so m_texts has exactly one text per row.
        m_texts << f.value;
    }
    // The options first: the entries' drop-downs read them as they are made.
    m_stateOptions.reset(std::move(states));
    readCities();
    m_fields.reset(std::move(fields));
    Q_EMIT fieldsChanged();
    Q_EMIT stateChoiceChanged();
    Q_EMIT cityChanged();
}

QString CheckoutFormModel::text(int index) const
{
    // An index outside the list reads as empty text, and writes to it are dropped.
    return index >= 0 && index < m_texts.size() ? m_texts[index] : QString();
}

void CheckoutFormModel::setText(int index, const QString &text)
{
    if (index >= 0 && index < m_texts.size()) {
        m_texts[index] = text;
    }
}

void CheckoutFormModel::select(int index, int option)
{
    // Needs a valid entry that shows a drop-down and an option inside that drop-down's list;
    // anything else is ignored.
    if (index < 0 || index >= m_fields.rowCount() || unset(this, m_checkout, "checkout")) {
        return;
    }
    const FormField entry = m_fields.at(index);
    const RowsOf<Choice> *shown = entry.input == Province ? &m_stateOptions : entry.input == City ? &m_cityOptions : nullptr;
    if (!shown || option < 0 || option >= shown->rowCount()) {
        return;
    }
    // A copy: a new province replaces the cities.
    const Choice choice = shown->at(option);
    m_texts[index] = choice.value;
    // The entry's type, not its input, decides: only a "state" entry changes the province, and any
    // other drop-down entry becomes the checkout's city with its label and value.
    if (entry.type != QLatin1String("state")) {
        m_checkout->setSelectedCity(Json{{"label", choice.label.toStdString()}, {"value", choice.value.toStdString()}});
        return;
    }
    m_stateChoice = choice.label;
    Q_EMIT stateChoiceChanged();
    // The city is emptied before the new province is set, so the checkout never pairs the new
    // province with a city of the old one.
    m_checkout->setSelectedCity(Json{{"label", ""}, {"value", ""}});
    m_checkout->setSelectedState(choice.value);
    for (int i = 0; i < m_fields.rowCount(); ++i) {
        if (m_fields.at(i).key == QLatin1String("billing_city")) {
            m_texts[i].clear();
            Q_EMIT textReset(i, QString());
        }
    }
}

QString CheckoutFormModel::missingMessage() const
{
    QString missing;
    for (int i = 0; i < m_fields.rowCount(); ++i) {
        const FormField &entry = m_fields.at(i);
        // Indexes m_texts by row, which holds because rebuild fills both lists from the same
        // entries; each title is followed by a space.
        if (entry.isRequired && m_texts[i].isEmpty()) {
            missing += entry.title + QLatin1Char(' ');
        }
    }
    return missing.isEmpty() ? QString()
                             : QStringLiteral("فیلد (های) ") + missing
            + QStringLiteral(" الزامی هستند. لطفا مقادیر معتبر وارد کنید. ");
}

Json CheckoutFormModel::paymentFields() const
{
    Json list = Json::array();
    for (int i = 0; i < m_fields.rowCount(); ++i) {
        // Every entry is sent, empty ones included.
        list.push_back({{"key", m_fields.at(i).key.toStdString()}, {"value", m_texts[i].toStdString()}});
    }
    return list;
}

void CheckoutFormModel::save()
{
    // A second press while a send is out does nothing, and nothing is sent before the form has
    // loaded.
    if (m_sending || m_view != Form || unset(this, m_checkout, "checkout")) {
        return;
    }
    if (const QString missing = missingMessage(); !missing.isEmpty()) {
        errorSnack(missing);
        return;
    }
    send(paymentFields());
}

QCoro::Task<> CheckoutFormModel::send(Json list)
{
    QPointer self(this);
    setSending(true);
    const Result r = co_await m_checkout->setUserCheckout(std::move(list));
    if (!self) {
        co_return;
    }
    // Sending ends before the failure check, so a refused save can be pressed again.
    setSending(false);
    if (showFailure(r)) {
        co_return;
    }
    m_checkout->applyUserData(r->data());
    // An answer without shipping options skips the shipping screen.
    Navigator::instance()->push(m_checkout->options().empty() ? Screen::Checkout : Screen::Shipping);
}
