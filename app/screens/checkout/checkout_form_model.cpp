#include "screens/checkout/checkout_form_model.h"

#include "controllers/checkout_controller.h"
#include "core/helpers.h"
#include "core/navigator.h"
#include "screens/common/dependency.h"
#include "screens/common/show_failure.h"

#include <QPointer>

namespace {
QVariantMap option(const Json &o)
{
    return {{QStringLiteral("label"), json::text(o, "label")}, {QStringLiteral("value"), json::text(o, "value")}};
}

QVariantList options(const Json &list)
{
    QVariantList out;
    if (list.is_array()) {
        for (const Json &o : list) {
            out << option(o);
        }
    }
    return out;
}

QString labelOf(const Json &list, const QString &value)
{
    if (list.is_array()) {
        for (const Json &o : list) {
            if (json::text(o, "value") == value) {
                return json::text(o, "label");
            }
        }
    }
    return {};
}
} // namespace

CheckoutFormModel::CheckoutFormModel(QObject *parent)
    : QObject(parent)
{
}

void CheckoutFormModel::setCheckout(CheckoutController *checkout)
{
    const auto wire = [this, checkout] {
        connect(checkout, &CheckoutController::selectedStateChanged, this, &CheckoutFormModel::cityChanged);
        connect(checkout, &CheckoutController::selectedCityChanged, this, &CheckoutFormModel::cityChanged);
    };
    if (!rewire(this, m_checkout, checkout, wire)) {
        return;
    }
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

QVariantList CheckoutFormModel::stateOptions() const
{
    return m_checkout ? options(m_checkout->states()) : QVariantList();
}

bool CheckoutFormModel::showCity() const
{
    return m_checkout && !m_checkout->selectedState().isEmpty();
}

QVariantList CheckoutFormModel::cityOptions() const
{
    const QString state = m_checkout ? m_checkout->selectedState() : QString();
    return state.isEmpty() ? QVariantList() : options(json::at(m_checkout->cities(), state.toStdString()));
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
    if (m_view == Failed) {
        setView(Loading);
    }
    fetch();
}

QCoro::Task<> CheckoutFormModel::fetch()
{
    QPointer self(this);
    const Result r = co_await m_checkout->getInitialData();
    if (!self) {
        co_return;
    }
    if (!r || !r->ok()) {
        showFailure(r);
        m_failureText = r ? r->failureText() : word(QStringLiteral("internet_req"));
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
    m_fieldList.clear();
    m_texts.clear();
    m_stateChoice.clear();
    const Json &fields = m_checkout->fields();
    for (size_t i = 0; i < fields.size(); ++i) {
        const Json &f = fields[i];
        const QString key = json::text(f, "key");
        const QString type = json::text(f, "type");
        const QString value = json::text(f, "value");
        Input input = Text;
        if (key == QLatin1String("billing_state")) {
            input = Province;
        } else if (key == QLatin1String("billing_city")) {
            input = City;
        }
        if (type == QLatin1String("state")) {
            m_stateChoice = labelOf(m_checkout->states(), value);
        }
        m_fieldList << QVariantMap{{QStringLiteral("index"), int(i)},
                                   {QStringLiteral("key"), key},
                                   {QStringLiteral("title"), json::text(f, "title")},
                                   {QStringLiteral("isRequired"), json::at(f, "isRequired") == Json(true)},
                                   {QStringLiteral("type"), type},
                                   {QStringLiteral("input"), input}};
        m_texts << value;
    }
    Q_EMIT fieldsChanged();
    Q_EMIT stateChoiceChanged();
    Q_EMIT cityChanged();
}

QString CheckoutFormModel::text(int index) const
{
    return index >= 0 && index < m_texts.size() ? m_texts[index] : QString();
}

void CheckoutFormModel::setText(int index, const QString &text)
{
    if (index >= 0 && index < m_texts.size()) {
        m_texts[index] = text;
    }
}

void CheckoutFormModel::select(int index, const QVariantMap &option)
{
    if (index < 0 || index >= m_fieldList.size() || unset(this, m_checkout, "checkout")) {
        return;
    }
    const QString value = option.value(QStringLiteral("value")).toString();
    const QString label = option.value(QStringLiteral("label")).toString();
    m_texts[index] = value;
    const QVariantMap entry = m_fieldList[index].toMap();
    if (entry.value(QStringLiteral("type")).toString() != QLatin1String("state")) {
        m_checkout->setSelectedCity(Json{{"label", label.toStdString()}, {"value", value.toStdString()}});
        return;
    }
    m_stateChoice = label;
    Q_EMIT stateChoiceChanged();
    m_checkout->setSelectedCity(Json{{"label", ""}, {"value", ""}});
    m_checkout->setSelectedState(value);
    for (int i = 0; i < m_fieldList.size(); ++i) {
        if (m_fieldList[i].toMap().value(QStringLiteral("key")).toString() == QLatin1String("billing_city")) {
            m_texts[i].clear();
            Q_EMIT textReset(i, QString());
        }
    }
}

QString CheckoutFormModel::missingMessage() const
{
    QString missing;
    for (int i = 0; i < m_fieldList.size(); ++i) {
        const QVariantMap entry = m_fieldList[i].toMap();
        if (entry.value(QStringLiteral("isRequired")).toBool() && m_texts[i].isEmpty()) {
            missing += entry.value(QStringLiteral("title")).toString() + QLatin1Char(' ');
        }
    }
    return missing.isEmpty() ? QString()
                             : QStringLiteral("فیلد (های) ") + missing
            + QStringLiteral(" الزامی هستند. لطفا مقادیر معتبر وارد کنید. ");
}

Json CheckoutFormModel::paymentFields() const
{
    Json list = Json::array();
    for (int i = 0; i < m_fieldList.size(); ++i) {
        list.push_back({{"key", m_fieldList[i].toMap().value(QStringLiteral("key")).toString().toStdString()},
                        {"value", m_texts[i].toStdString()}});
    }
    return list;
}

void CheckoutFormModel::save()
{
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
    setSending(false);
    if (showFailure(r)) {
        co_return;
    }
    m_checkout->applyUserData(r->data());
    Navigator::instance()->push(m_checkout->options().empty() ? Screen::Checkout : Screen::Shipping);
}
