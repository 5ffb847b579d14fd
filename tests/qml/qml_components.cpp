#include "core/app_entry.h"
#include "fakes.h"
#include "fixtures.h"
#include "models/card_strip.h"
#include "models/product_card_info.h"
#include "root/app_root.h"

#include <QAccessible>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

// Lets a component test play a screen reader coming and going.
class ScreenReaderSwitch : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    Q_INVOKABLE void setActive(bool active) { QAccessible::setActive(active); }
};

// Cards and strips read from entries written in a test, as the view models read the shop's.
class CardReader : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    Q_INVOKABLE [[nodiscard]] static ProductCardInfo card(const QVariantMap &entry)
    {
        return ProductCardInfo::read(json::fromVariant(entry));
    }
    // Without a parent, so the test's engine owns it.
    Q_INVOKABLE [[nodiscard]] static CardStrip *strip(const QVariantMap &list)
    {
        auto *strip = new CardStrip;
        strip->read(json::fromVariant(list));
        return strip;
    }
};

// Every component test starts from the full English start-up data with fake platform services.
class Setup : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        // Once: a later engine must not pull the controllers from under an earlier one.
        static const bool ready = [this] {
            Fakes::install();
            resetAppState();
            m_root = std::make_unique<AppRoot>();
            applyStartupFixture(*m_root, loadFixture(QStringLiteral("startup_full_en.json")));
            orvanta::loadFonts();
            return true;
        }();
        Q_UNUSED(ready);
        orvanta::prepareEngine(*engine);
        m_root->attach(*engine);
        engine->rootContext()->setContextProperty(QStringLiteral("screenReader"), new ScreenReaderSwitch(engine));
        engine->rootContext()->setContextProperty(QStringLiteral("cards"), new CardReader(engine));
    }

private:
    std::unique_ptr<AppRoot> m_root;
};

QUICK_TEST_MAIN_WITH_SETUP(orvanta_components, Setup)
#include "qml_components.moc"
