/*
 * Serves the brand's build-time values and the shop-derived look to C++ and QML through one
 * singleton. Colours, font and currency text are computed on first read from ShopData's start-up
 * answer and then cached in the anonymous-namespace struct. If they are read before that answer is
 * loaded, the fallbacks are cached and kept for the run. The language flag can change at any time,
 * and each change emits isFaChanged for the direction, alignment and name properties.
 */
#include "core/config.h"

#include "core/colors.h"
#include "core/qml_singleton.h"
#include "core/shop_data.h"

#include <optional>

namespace {
struct Derived
{
    std::optional<QColor> main, sec, btn;
    std::optional<QString> font;
    std::optional<QString> currency;
};

Derived &derived()
{
    static Derived d;
    return d;
}

// Persian right-to-left until the shop says otherwise.
bool g_isFa = true;

QColor startupColor(const char *key, QColor fallback = QColor(Qt::black))
{
    const Json &colors = ShopData::instance().colors();
    return colorOr(json::text(colors, key), fallback);
}

// Fills an empty slot once and returns the stored value from then on; a fallback result is cached
// just as a real value would be.
template<class T, class F>
const T &once(std::optional<T> &slot, F compute)
{
    if (!slot) {
        slot = compute();
    }
    return *slot;
}
} // namespace

Config *Config::instance()
{
    static Config *config = new Config;
    return config;
}

Config *Config::create(QQmlEngine *, QJSEngine *)
{
    return qmlSingleton(instance());
}

// The brand's own values are in the generated brand_values.cpp.
QString Config::basicApi() { return serverBase() + QStringLiteral("/wp-json/zentaro_app"); }
QString Config::appName() { return g_isFa ? appNameFa() : appNameEn(); }

QColor Config::mainColor()
{
    return once(derived().main, [] { return startupColor("main_color", fallbackMainColor()); });
}

QColor Config::secColor()
{
    return once(derived().sec, [] { return startupColor("sec_color"); });
}

QColor Config::bgButton()
{
    return once(derived().btn, [] { return startupColor("btn_color"); });
}

QString Config::fontFamily()
{
    // Chosen from the language at first read; a later setIsFa leaves the cached family as it is.
    return once(derived().font, [] { return g_isFa ? QStringLiteral("IranSans") : QStringLiteral("Nunito"); });
}

QString Config::currencyText()
{
    return once(derived().currency, [] { return ShopData::instance().word(QStringLiteral("currency")); });
}

bool Config::currencyIsImage()
{
    // True only when the currency word is exactly the text "true".
    return currencyText() == QLatin1String("true");
}

bool Config::isFa()
{
    return g_isFa;
}

void Config::setIsFa(bool fa)
{
    if (g_isFa != fa) {
        g_isFa = fa;
        Q_EMIT instance()->isFaChanged();
    }
}

Qt::LayoutDirection Config::direction()
{
    return g_isFa ? Qt::RightToLeft : Qt::LeftToRight;
}

int Config::textAlign()
{
    return g_isFa ? Qt::AlignRight : Qt::AlignLeft;
}

void Config::resetDerived()
{
    derived() = {};
    // Back to Persian without emitting isFaChanged.
    g_isFa = true;
}
