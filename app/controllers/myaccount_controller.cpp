/*
 * Keeps the account summary for the account screen and empties it on sign-out. setSummary takes
 * the `data` of an account answer and fills every field, checking the type of each. clearSummary
 * restores the initial values. Wallet and orders have their own signals; the other fields change
 * only through these two methods and are announced by summaryChanged alone.
 */
#include "controllers/myaccount_controller.h"

#include "controllers/auth_controller.h"

MyAccountController::MyAccountController(AuthController &auth, QObject *parent)
    : QObject(parent)
{
    // loaded is reset before the summary empties, so it already reads false by the time
    // summaryChanged fires.
    connect(&auth, &AuthController::signedOut, this, [this] {
        setLoaded(false);
        clearSummary();
    });
}


void MyAccountController::setLoaded(bool v)
{
    if (m_loaded != v) {
        m_loaded = v;
        Q_EMIT loadedChanged();
    }
}

void MyAccountController::setWallet(Json v)
{
    m_wallet = v.is_object() ? std::move(v) : Json::object();
    Q_EMIT walletChanged();
}

void MyAccountController::setOrders(Json v)
{
    m_orders = v.is_object() ? std::move(v) : Json::object();
    Q_EMIT ordersChanged();
}

namespace {
Json mapAt(const Json &data, const char *key)
{
    const Json &v = json::at(data, key);
    return v.is_object() ? v : Json::object();
}
} // namespace

void MyAccountController::setSummary(const Json &data)
{
    setWallet(mapAt(data, "wallet"));
    setOrders(mapAt(data, "orders"));
    m_contactus = mapAt(data, "contactus");
    m_media = mapAt(data, "media");
    const Json &slides = json::at(data, "slides");
    m_slides = slides.is_array() ? slides : Json::array();
    const Json &height = json::at(data, "height_slider");
    // A string is kept as it is; any other value becomes its JSON text, so the number 150.5
    // becomes "150.5".
    m_heightSlider = height.is_string() ? json::text(height) : QString::fromStdString(height.dump());
    const Json &offers = json::at(data, "offers");
    m_offers = offers.is_object() && !offers.empty() ? offers : Json::object();
    Q_EMIT summaryChanged();
}

void MyAccountController::clearSummary()
{
    setWallet(Json::object());
    setOrders(Json::object());
    m_contactus = Json::object();
    m_media = Json::object();
    m_slides = Json::array();
    // This matches the member's initial value, so a cleared summary reads the same as a fresh one.
    m_heightSlider = QStringLiteral("120.0");
    m_offers = Json::object();
    Q_EMIT summaryChanged();
}
